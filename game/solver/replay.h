// The boards a child sees while a way through a level is played, so that the editor can show a
// win without seeing the rules.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "game/solver/solver.h"
#include "level/level.h"

namespace solver {

struct Frame {
    // What brought the board about: the level as drawn, a key pressed and released, or a tick of
    // the game's timers (kTickFrame apart) as the board comes to rest.
    enum class Cause { Start, Key, Tick };

    Cause cause;
    // Cells 1..240 as tile codes: the man as 'M', an empty cell as level::kEmptyCode.
    std::array<std::uint8_t, level::kCellCount> codes;
};

// How far apart the game's ticks come: those of its quicker timer, the letters'.
extern const std::chrono::milliseconds kTickFrame;

// The level as drawn and the ticks that bring it to rest, then for each move the board after its
// key and after every tick that changes it. Stops early, after the frame that shows it, when the
// man is crushed.
std::vector<Frame> Replay(const level::Level& level, const std::vector<Move>& moves);

}  // namespace solver
