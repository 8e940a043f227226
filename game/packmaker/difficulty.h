// How hard a pack's levels are, measured by the moves of their shortest wins.
#pragma once

namespace packmaker {

enum class Difficulty { Easy, Medium, Hard };

// The shortest wins a level of a difficulty may have, both ends counted.
struct MoveBand {
    int fewest;
    int most;
};

constexpr MoveBand BandOf(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return {2, 5};
        case Difficulty::Medium: return {5, 10};
        case Difficulty::Hard: return {8, 16};
    }
    return {0, 0};
}

}  // namespace packmaker
