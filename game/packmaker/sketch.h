// A board painted the way a teacher paints one: grass ground with open sky above, ledges, and
// letters, boulders and diamonds each put where they give the man something to do.
#pragma once

#include "game/packmaker/difficulty.h"
#include "game/packmaker/random.h"
#include "level/level.h"

namespace packmaker {

// A board with `letters` letter tiles told apart by number ('a' is the first, 'b' the second...)
// and no word. Everything on it rests where it is painted.
level::Level Sketch(Random& random, int letters, Difficulty difficulty);

}  // namespace packmaker
