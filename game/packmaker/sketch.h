// A board painted the way a teacher paints one: a floor with a trough as long as the word let into
// it, open sky above, and letters, ledges and boulders each put where they give the man something
// to do.
#pragma once

#include <optional>

#include "game/packmaker/difficulty.h"
#include "game/packmaker/random.h"
#include "level/level.h"

namespace packmaker {

// A board with `letters` letter tiles told apart by their letters ('a' is the first, 'b' the
// second...) and no word, or nothing when the letters or the man found no place. inPlace: every
// letter starts in the trough, for a word that any order of its letters spells.
std::optional<level::Level> Sketch(Random& random, int letters, Difficulty difficulty,
                                   bool inPlace = false);

}  // namespace packmaker
