// Reading packs: each level file once, for its board and whether its win still counts.
#include "game/session/packs.h"

#include <algorithm>
#include <system_error>
#include <utility>
#include <variant>

#include "game/rules/game_state.h"
#include "game/rules/headless.h"
#include "level/level_pack.h"
#include "level/word_meanings.h"

namespace session {

namespace {

// Loads the level into a throwaway GameState with silent cues, so reading a pack plays no sound,
// then copies slots 1 and up; slot 0 stays value-initialized.
StartingBoard BoardOf(const level::Level& level) {
    rules::SilentCues silence;
    rules::GameState state(silence);
    state.LoadLevel(level);
    StartingBoard board{};
    for (int slot = 1; slot < level::kSlotCount; ++slot) board[slot] = state.picture(slot);
    return board;
}

// Uses error-code overloads throughout, so a folder that cannot be listed gives the folders found
// before the error instead of throwing; the loop stops at the first error. Sorting by path puts
// the packs on the map in name order.
std::vector<std::filesystem::path> FoldersIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // A hidden folder is no pack: a pack still being made (or whose maker was killed) waits
        // under a hidden name until it is whole.
        if (it->path().filename().string().starts_with('.')) continue;
        if (it->is_directory(error)) folders.push_back(it->path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

}  // namespace

int Pack::wonCount() const {
    return static_cast<int>(
        std::count_if(levels.begin(), levels.end(), [](const PackLevel& l) { return l.won; }));
}

std::optional<int> Pack::firstUnwon() const {
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        if (!levels[i].won) return i;
    }
    return std::nullopt;
}

// level::SameFile decides the match, so another spelling of the same path finds the level; the
// first match wins.
std::optional<int> Pack::IndexOf(const std::filesystem::path& path) const {
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        if (level::SameFile(levels[i].path, path)) return i;
    }
    return std::nullopt;
}

// Every Kind returns inside the switch except Folder, which falls out to the folder's own file
// name.
std::string PackName(const Pack& pack) {
    switch (pack.kind) {
        case Pack::Kind::Shipped: return "游戏自带的关卡";
        case Pack::Kind::UserLevels: return "我的关卡";
        case Pack::Kind::Folder: break;
    }
    return pack.folder.filename().string();
}

std::string PackName(const std::filesystem::path& level,
                     const std::filesystem::path& programFolder) {
    // A level counts as shipped when the pack level::PackOf gives for it is exactly the shipped
    // list; any other level is named after its parent folder.
    if (level::PackOf(level, programFolder) == level::ShippedPack(programFolder)) {
        return PackName(Pack{Pack::Kind::Shipped, programFolder, {}, {}});
    }
    return PackName(Pack{Pack::Kind::Folder, level.parent_path(), {}, {}});
}

Pack ReadPack(Pack::Kind kind, std::filesystem::path folder,
              const std::vector<std::filesystem::path>& levels, const Progress& progress) {
    Pack pack{kind, std::move(folder), {}, {}};
    for (const std::filesystem::path& path : levels) {
        // Every path gets an entry, read or not, so levels[i] stays the i-th path; an unreadable
        // file stays unwon, with no board and no picture.
        PackLevel entry{path, false, std::nullopt, {}};
        const std::variant<level::Level, level::ReadProblem> read = level::ReadLevel(path);
        if (const auto* level = std::get_if<level::Level>(&read)) {
            entry.won = progress.Won(path, *level);
            entry.board = BoardOf(*level);
            if (const auto meaning = level::FindWordMeaning(level->word)) {
                entry.picture = meaning->picture;
            }
        }
        pack.levels.push_back(std::move(entry));
    }
    return pack;
}

Pack ReadPackOf(const std::filesystem::path& level, const std::filesystem::path& programFolder,
                const Progress& progress) {
    const std::vector<std::filesystem::path> levels = level::PackOf(level, programFolder);
    if (levels == level::ShippedPack(programFolder)) {
        return ReadPack(Pack::Kind::Shipped, programFolder, levels, progress);
    }
    // A bare file name has no parent path, so the pack's folder falls back to the current folder.
    return ReadPack(Pack::Kind::Folder, level.has_parent_path() ? level.parent_path() : ".", levels,
                    progress);
}

LevelMap ReadMap(const std::filesystem::path& programFolder,
                 const std::filesystem::path& userLevels,
                 const std::optional<std::filesystem::path>& inPlay, const Progress& progress,
                 const std::vector<std::filesystem::path>& childFolders) {
    LevelMap map;
    auto add = [&](Pack::Kind kind, const std::filesystem::path& folder,
                   const std::vector<std::filesystem::path>& levels) {
        // Packs without levels are never added, so a MapSpot's pack index counts only the packs
        // kept.
        if (!levels.empty()) map.packs.push_back(ReadPack(kind, folder, levels, progress));
    };
    add(Pack::Kind::Shipped, programFolder, level::ShippedPack(programFolder));
    if (!userLevels.empty()) {
        add(Pack::Kind::UserLevels, userLevels, level::LevelsIn(userLevels));
        for (const std::filesystem::path& folder : FoldersIn(userLevels)) {
            add(Pack::Kind::Folder, folder, level::LevelsIn(folder));
        }
    }
    for (const std::filesystem::path& folder : childFolders) {
        add(Pack::Kind::Folder, folder, level::LevelsIn(folder));
    }

    std::optional<MapSpot> playing;
    // The level in play is looked for pack by pack, and the first pack holding it counts.
    for (int p = 0; inPlay && !playing && p < static_cast<int>(map.packs.size()); ++p) {
        if (const std::optional<int> at = map.packs[p].IndexOf(*inPlay)) playing = MapSpot{p, *at};
    }
    if (playing) {
        if (const std::optional<int> unwon = map.packs[playing->pack].firstUnwon()) {
            map.next = MapSpot{playing->pack, *unwon};
        }
        // afterPack is only looked for when the level in play was found on the map.
        for (int p = playing->pack + 1; !map.afterPack && p < static_cast<int>(map.packs.size());
             ++p) {
            if (const std::optional<int> unwon = map.packs[p].firstUnwon()) {
                map.afterPack = MapSpot{p, *unwon};
            }
        }
    }
    // Without a spot from the pack in play, the first pack with an unwon level gives next; for
    // example, packs [all won, level 2 unwon] give next {1, 2}.
    for (int p = 0; !map.next && p < static_cast<int>(map.packs.size()); ++p) {
        if (const std::optional<int> unwon = map.packs[p].firstUnwon())
            map.next = MapSpot{p, *unwon};
    }
    // With every level won and nothing in play, start is MapSpot{}, the first level of the first
    // pack.
    map.start = map.next ? *map.next : playing.value_or(MapSpot{});
    return map;
}

}  // namespace session
