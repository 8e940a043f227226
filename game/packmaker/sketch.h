// A board painted the way a teacher paints one: grass ground with open sky above, ledges, and
// letters, boulders and diamonds each put where they give the man something to do.
#pragma once

#include <optional>

#include "game/packmaker/difficulty.h"
#include "game/packmaker/random.h"
#include "level/level.h"

namespace packmaker {

// A board with `letters` letter tiles told apart by their letters ('a' is the first, 'b' the
// second...) and no word, or nothing when the man found no place to stand.
std::optional<level::Level> Sketch(Random& random, int letters, Difficulty difficulty);

}  // namespace packmaker
