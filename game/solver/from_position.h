// The solver started from a game in progress rather than from a level's start.
#pragma once

#include <string>

#include "game/rules/game_state.h"
#include "game/solver/solver.h"

namespace solver {

// Searches from the position as it will be once the child lets go of the key and the board has
// settled at a child's pace; a man crushed on the way, or already, is CrushedAtStart. word: the
// level's word as stored, in any case.
Result SolveFrom(const rules::GameState::Snapshot& position, const std::string& word,
                 const Options& options = {});

}  // namespace solver
