// Makes each word's level from a seed of its own, then orders and names them.
#include "game/packmaker/pack_maker.h"

#include <algorithm>
#include <optional>

#include "game/packmaker/level_maker.h"
#include "game/solver/solver.h"
#include "level/word.h"

namespace packmaker {

namespace {

// How many times a word's level is made afresh when it comes out like one made before.
constexpr int kRemakes = 8;

// A word's level depends on the pack's seed, the word and how often it was remade, mixed so that
// neighbouring numbers give unrelated levels. Not on the word's place: a word moved up the list
// keeps its level.
std::uint64_t LevelSeed(std::uint64_t seed, const std::string& word, int remake) {
    std::uint64_t name = 0xCBF29CE484222325ull;  // FNV-1a
    for (const char c : word) name = (name ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    std::uint64_t z = seed ^ (0x9E3779B97F4A7C15ull * name) ^
                      (0xBF58476D1CE4E5B9ull * static_cast<std::uint64_t>(remake + 1));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The board without its letters: two boards alike here would look alike to a child.
level::Level Ground(level::Level level) {
    for (std::uint8_t& code : level.codes) {
        if (level::IsLowerLetter(static_cast<char>(code))) code = 'a';
    }
    level.word.clear();
    return level;
}

}  // namespace

std::string LevelFileName(std::size_t place, std::size_t count, const std::string& word) {
    // Two digits, or as many as the last number needs, so the names sort in the pack's order.
    const std::size_t width = std::max<std::size_t>(2, std::to_string(count).size());
    std::string name = std::to_string(place);
    name.insert(0, width - name.size(), '0');
    name.push_back('-');
    name += level::Lowered(word);
    return name + ".bdt";
}

PackResult MakePack(const std::vector<std::string>& words, Difficulty difficulty,
                    std::uint64_t seed, LevelOrder order, const PackProgress& progress,
                    const std::atomic<bool>* cancel,
                    const std::map<std::string, level::Level>& kept) {
    if (words.empty()) return PackFailure{PackFailure::Kind::NoWords, {}};
    const auto total = static_cast<int>(words.size());
    std::vector<PackLevel> levels;
    // The kept boards are there first: a new one must look like none of them either.
    std::vector<level::Level> grounds;
    for (const auto& [word, level] : kept) grounds.push_back(Ground(level));
    for (std::size_t place = 0; place < words.size(); ++place) {
        if (const auto found = kept.find(words[place]); found != kept.end()) {
            const solver::Result win = solver::Solve(found->second, {.shortest = true});
            levels.push_back({{}, found->second, static_cast<int>(win.moves.size())});
            if (progress) progress(static_cast<int>(levels.size()), total);
            continue;
        }
        std::optional<MadeLevel> made;
        for (int remake = 0; remake < kRemakes; ++remake) {
            made =
                MakeLevel(words[place], difficulty, LevelSeed(seed, words[place], remake), cancel);
            if (cancel != nullptr && cancel->load()) {
                return PackFailure{PackFailure::Kind::Cancelled, {}};
            }
            if (!made) break;
            const level::Level ground = Ground(made->level);
            if (std::find(grounds.begin(), grounds.end(), ground) == grounds.end()) {
                grounds.push_back(ground);
                break;
            }
            made.reset();
        }
        if (!made) return PackFailure{PackFailure::Kind::NoLevelFound, words[place]};
        levels.push_back({{}, std::move(made->level), made->moves});
        if (progress) progress(static_cast<int>(levels.size()), total);
    }
    if (order == LevelOrder::EasyFirst) {
        std::stable_sort(levels.begin(), levels.end(),
                         [](const PackLevel& a, const PackLevel& b) { return a.moves < b.moves; });
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        levels[i].fileName = LevelFileName(i + 1, levels.size(), levels[i].level.word);
    }
    return levels;
}

}  // namespace packmaker
