// A pointed-at cell of the board as arrow presses: a cell beside the man is one press, a farther
// cell in his row or column a walk of presses, one at a time.
#pragma once

#include <optional>

#include "game/rules/game_state.h"

namespace session {

// The arrow that moves the man from manCell towards target: target lies in his row or column and
// is not his own cell. Nothing for any other cell, or off the board.
std::optional<rules::Key> ArrowTowards(int manCell, int target);

// Whether target is the cell one arrow press away from manCell.
bool IsBeside(int manCell, int target);

// A walk along the man's row or column to a cell further than beside him. It only ever walks: it
// stops before grass he would dig, a tile he would push or one that blocks him, and the board may
// change between two steps (a boulder lands in his way), so each step is decided on the board of
// its moment.
class Walk {
  public:
    explicit Walk(int target) : target_(target) {}

    int target() const { return target_; }
    // The arrow for the next step, or nothing when the walk is over: the man is there, crushed,
    // off the line to the target, or the next cell is not plain ground to walk on.
    std::optional<rules::Key> NextStep(const rules::GameState& state) const;

  private:
    int target_;
};

}  // namespace session
