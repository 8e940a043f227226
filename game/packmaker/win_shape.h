// What a win asks of the child and how it ends: the letter pushes on the way, and whether the
// word then stands side by side in one row.
#pragma once

#include <cstdint>
#include <vector>

#include "game/solver/solver.h"
#include "level/level.h"

namespace packmaker {

// Whether the letter tiles of a settled board (one picture byte per cell 1..240) stand side by
// side in one row: the shape a word takes when a child can read it at a glance.
bool LettersTogether(const std::uint8_t* board);

// Whether a move from the board `before` that took the man from cell manBefore to manAfter pushed
// a letter sideways: he stepped sideways onto the cell a letter stood on.
bool PushedALetter(const std::uint8_t* before, int manBefore, int manAfter);

struct WinShape {
    bool won = false;  // every move was played without the man being crushed
    bool together = false;
    int pushes = 0;
};

// The moves played from the level's start through the rules, at a child's pace.
WinShape ShapeOfWin(const level::Level& level, const std::vector<solver::Move>& moves);

}  // namespace packmaker
