// A plain-text picture of the game, one character per cell, for tools and tests.
#pragma once

#include <string>

#include "game/rules/game_state.h"

namespace rules {

// '.' Empty, '-' grass, 'B' boulder, 'D' diamond, 'P' letter place, 'a'..'z' letters,
// 'M' the man's picture before any key, 'N' standing, '>' '<' walking, ')' '(' pushing.
char PictureChar(Picture picture);

// Twelve lines of twenty characters, each ended by a newline.
std::string BoardText(const GameState& state);

}  // namespace rules
