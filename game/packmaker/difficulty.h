// How hard a pack's levels are, measured by the moves of their shortest wins.
#pragma once

namespace packmaker {

enum class Difficulty { Easy, Medium, Hard };

// The shortest wins a level of a difficulty may have, both ends counted. Each level aims at a
// number drawn from fewest to aimMost, so a pack climbs from its easiest level to its hardest; a
// board that has no win of the aimed length gives the nearest it has within the band.
struct MoveBand {
    int fewest;
    int most;
    int aimMost;
};

constexpr MoveBand BandOf(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return {2, 5, 4};
        case Difficulty::Medium: return {5, 10, 8};
        case Difficulty::Hard: return {8, 16, 12};
    }
    return {0, 0, 0};
}

}  // namespace packmaker
