// The keys of the movement rules, taken from Qt's key events.
#pragma once

#include "game/rules/game_state.h"

namespace shell {

// The four arrows, and Other for every other key.
rules::Key RulesKey(int qtKey);

// Enter, the keypad's Enter and Space: the one key for "yes, go on" where a child looks for it,
// whether a card offers its step or the word is to be checked.
bool IsGoOnKey(int qtKey);

}  // namespace shell
