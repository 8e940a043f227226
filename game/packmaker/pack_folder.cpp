// The list's notes written and read back, the folder's level files found by their words.
#include "game/packmaker/pack_folder.h"

#include <algorithm>

#include "level/level.h"
#include "level/level_pack.h"
#include "level/safe_file.h"
#include "level/word.h"

namespace packmaker {

namespace {

// These note lines open the list file. ReadNotes recognises only these exact texts.
constexpr char kDifficultyNote[] = "# 难度：";
constexpr char kEasyFirstNote[] = "# 顺序：从易到难";
constexpr std::pair<Difficulty, const char*> kDifficultyNames[] = {
    {Difficulty::Easy, "简单"}, {Difficulty::Medium, "中等"}, {Difficulty::Hard, "难"}};

// Scans every line, accepting CRLF endings. When a note appears twice, the later one wins. A
// difficulty note with an unknown name leaves `pack.difficulty` unset.
void ReadNotes(std::string_view text, PackOnDisk& pack) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still read; afterwards `text` becomes empty and the
        // loop ends.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line == kEasyFirstNote) pack.order = LevelOrder::EasyFirst;
        if (!line.starts_with(kDifficultyNote)) continue;
        line.remove_prefix(std::string_view(kDifficultyNote).size());
        for (const auto& [difficulty, name] : kDifficultyNames) {
            if (line == name) pack.difficulty = difficulty;
        }
    }
}

}  // namespace

std::string PackListText(const std::vector<ListedWord>& words, Difficulty difficulty,
                         LevelOrder order) {
    std::string notes;
    for (const auto& [each, name] : kDifficultyNames) {
        // A difficulty missing from kDifficultyNames writes no difficulty note at all.
        if (each == difficulty) notes = std::string(kDifficultyNote) + name + "\n";
    }
    if (order == LevelOrder::EasyFirst) notes += std::string(kEasyFirstNote) + "\n";
    return ListFileText(words, notes);
}

std::variant<PackOnDisk, std::error_code> ReadPackFolder(const std::filesystem::path& folder) {
    PackOnDisk pack;
    std::vector<ListedWord> levelWords;
    const std::vector<std::filesystem::path> files = level::LevelsIn(folder);
    for (const std::filesystem::path& file : files) {
        const auto read = level::ReadLevel(file);
        const auto* level = std::get_if<level::Level>(&read);
        // Unreadable levels and levels with no word are skipped. For a word that appears twice,
        // the first file LevelsIn yields is kept.
        if (level == nullptr || level->word.empty() || pack.levelFiles.contains(level->word)) {
            continue;
        }
        pack.levelFiles.emplace(level->word, file);
        levelWords.push_back({level->word, level::Lowered(level->word), {}});
    }
    // Without a single readable level, the folder is not a pack.
    if (pack.levelFiles.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
    // The list is optional and bounded in size. When it is missing, unreadable or too large, the
    // levels' own words are used.
    const auto list = level::ReadWholeFile(folder / kListFileName, {.maxSize = kMaxListBytes});
    if (const auto* text = std::get_if<std::string>(&list)) {
        auto read = ReadWordList(*text);
        if (auto* words = std::get_if<std::vector<ListedWord>>(&read))
            pack.words = std::move(*words);
        // Notes are read even when the words fail to parse.
        ReadNotes(*text, pack);
    }
    // A list that parsed but held no words also falls back to the levels' words.
    if (pack.words.empty()) pack.words = std::move(levelWords);
    return pack;
}

std::map<std::string, level::Level> KeptLevels(const PackOnDisk& pack,
                                               const std::vector<std::string>& words,
                                               Difficulty difficulty,
                                               const std::vector<std::string>& remade) {
    std::map<std::string, level::Level> kept;
    // An unset noted difficulty never equals a Difficulty, so a pack without the note keeps
    // nothing.
    if (pack.difficulty != difficulty) return kept;
    for (const std::string& word : words) {
        const auto file = pack.levelFiles.find(word);
        if (file == pack.levelFiles.end()) continue;
        if (std::find(remade.begin(), remade.end(), word) != remade.end()) continue;
        auto read = level::ReadLevel(file->second);
        // A level that no longer reads is left out, so MakePack makes that word's level afresh.
        if (auto* level = std::get_if<level::Level>(&read)) kept.emplace(word, std::move(*level));
    }
    return kept;
}

}  // namespace packmaker
