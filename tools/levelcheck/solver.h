// Breadth-first search for the shortest way a child can win a level.
//
// A move is one arrow key pressed and released; after it the board settles as it would while a
// child thinks about the next move: a letter tick every 100 ms and a gravity tick every 200 ms
// until a whole 200 ms changes nothing. Positions where the man is crushed are never entered.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "game/rules/game_state.h"

namespace levelcheck {

struct SearchResult {
    enum class Outcome {
        Won,           // keys holds a shortest winning sequence
        NoWin,         // every reachable position was tried
        BoundReached,  // gave up after maxPositions positions
        CrushedAtStart,
        NoLevel,  // the level file could not be opened
    };
    Outcome outcome = Outcome::NoWin;
    std::vector<rules::Key> keys;
    std::size_t positions = 0;
};

// Lets the board settle; false when the man is crushed on the way.
bool Settle(rules::GameState& state);

SearchResult FindWin(const std::filesystem::path& levelPath, std::size_t maxPositions);

// "left", "up", "right" or "down".
std::string KeyName(rules::Key key);

}  // namespace levelcheck
