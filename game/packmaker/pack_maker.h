// A pack for a list of words: one level each, named and numbered in the list's order or from the
// easiest to the hardest.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "game/packmaker/difficulty.h"
#include "level/level.h"

namespace packmaker {

struct PackLevel {
    std::string fileName;  // "NN-word.bdt": NN its place in the pack from 01, word in lower case
    level::Level level;    // level.word is the word in upper case
    int moves = 0;         // the moves of its shortest win
};

struct PackFailure {
    enum class Kind {
        NoWords,       // the list holds no word
        NoLevelFound,  // no board tried gave a level for `word`
        Cancelled,
    };
    Kind kind = Kind::NoWords;
    std::string word;
};

// The seed a pack is made with when none is asked for: the editor's dialog and its command line
// make the same levels for the same words.
inline constexpr std::uint64_t kDefaultSeed = 1;

// The name of the level at place (from 1) of a pack of count: "NN-word.bdt", its number as wide as
// the last one's, at least two digits, so that the names sort in the pack's order.
std::string LevelFileName(std::size_t place, std::size_t count, const std::string& word);

// In which order the levels follow one another.
enum class LevelOrder {
    AsListed,   // the teacher's
    EasyFirst,  // by the moves of their shortest wins, the list's order among equals
};

// The pack's levels in their order, or why there is none.
using PackResult = std::variant<std::vector<PackLevel>, PackFailure>;

// made levels of total so far; called on the thread that makes the pack.
using PackProgress = std::function<void(int made, int total)>;

// words: upper-case words as ReadWordList gives them. The same words, difficulty and seed give the
// same pack, byte for byte. A word's level comes from the seed and the word, not from its place in
// the list, unless its board was remade for looking like an earlier one: no two of a pack's boards
// are alike.
// kept: levels made before for some of the words, which the pack takes byte for byte.
PackResult MakePack(const std::vector<std::string>& words, Difficulty difficulty,
                    std::uint64_t seed, LevelOrder order, const PackProgress& progress = {},
                    const std::atomic<bool>* cancel = nullptr,
                    const std::map<std::string, level::Level>& kept = {});

}  // namespace packmaker
