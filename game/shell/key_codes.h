// The keys of the movement rules, taken from Qt's key events.
#pragma once

#include "game/rules/game_state.h"

namespace shell {

// The four arrows, and Other for every other key.
rules::Key RulesKey(int qtKey);

}  // namespace shell
