// How hard a pack's levels are: how many times the shortest win pushes a letter along, and the
// moves it takes.
#pragma once

namespace packmaker {

enum class Difficulty { Easy, Medium, Hard };

// What the shortest win of a level of a difficulty does, both ends counted. The pushes are the
// puzzle: each level aims at pushes to pushes + 2 letter pushes, in as few moves as the board
// allows, so a harder level asks for more thinking rather than more walking.
struct MoveBand {
    int fewest;  // moves
    int most;
    int pushes;  // the fewest times a letter is pushed sideways
};

constexpr MoveBand BandOf(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return {2, 16, 1};
        case Difficulty::Medium: return {5, 24, 3};
        case Difficulty::Hard: return {8, 30, 5};
    }
    return {0, 0, 0};
}

}  // namespace packmaker
