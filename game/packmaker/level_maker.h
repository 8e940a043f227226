// One level for one word: boards painted around a trough as long as the word, each searched, and
// the first whose shortest win ends on the word, side by side in one row, after the letter pushes
// the difficulty asks for, proven by the solver.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "game/packmaker/difficulty.h"
#include "level/level.h"

namespace packmaker {

struct MadeLevel {
    level::Level level;
    int moves = 0;   // the moves of its shortest win
    int pushes = 0;  // how many of them push a letter sideways
};

// word: upper-case letters A-Z, as CheckWord gives it. The same word, difficulty and seed make
// the same level. Nothing when no board tried gave a level, or when cancel was set.
std::optional<MadeLevel> MakeLevel(const std::string& word, Difficulty difficulty,
                                   std::uint64_t seed, const std::atomic<bool>* cancel = nullptr);

}  // namespace packmaker
