// The timers' work while a child thinks between two keys.
#pragma once

#include <functional>

#include "game/rules/game_state.h"
#include "game/rules/ticks.h"

namespace rules {

// A letter tick every kLetterTick and a gravity tick every kGravityTick, until a whole gravity tick
// changes nothing. False when the man is crushed on the way. `afterTick`, when given, sees the
// state after every tick, for those who show the board coming to rest.
bool Settle(GameState& state, const std::function<void(const GameState&)>& afterTick = {});

// Whether a gravity tick or a letter tick would change anything now: a tile that can fall or
// roll, or a letter with room below. While it is false every tick is a no-op that plays no cue,
// so the window may stop its timers until the next key or change and play exactly as before.
bool TickWouldChange(const GameState& state);

}  // namespace rules
