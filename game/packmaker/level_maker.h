// One level for one word: a painted board, lettered so that its shortest win has the moves the
// difficulty asks for, and proven by the solver.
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
    int moves = 0;  // the moves of its shortest win
};

// word: upper-case letters A-Z, as CheckWord gives it. The same word, difficulty and seed make
// the same level. Nothing when no board tried gave a level, or when cancel was set.
std::optional<MadeLevel> MakeLevel(const std::string& word, Difficulty difficulty,
                                   std::uint64_t seed, const std::atomic<bool>* cancel = nullptr);

}  // namespace packmaker
