// The orders a board's letters can be brought into, and the fewest moves that bring each.
//
// The rules move every letter tile alike, whatever its letter, so one search over a board whose
// letters are told apart only by number answers for every way of lettering it: a level spells its
// word once the tiles, read row by row, stand in an order that reads the word.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/solver/play.h"
#include "game/solver/positions.h"
#include "level/level.h"

namespace packmaker {

class OrderSearch {
  public:
    // The tiles of sketch are told apart by their letters: 'a' is the first, 'b' the second...
    explicit OrderSearch(const level::Level& sketch);

    // One order the tiles stand in, as the search first met it. The search meets positions in the
    // order the solver's breadth-first search does, so for a lettering that spells the word in
    // this order and in none met earlier, the solver's shortest win ends on this very position.
    struct Order {
        std::string tiles;    // the tiles' letters in reading order
        std::uint32_t first;  // the position it was first met at, counted in the search's order
        int depth = 0;        // the moves to that position
        int pushes = 0;       // of which pushed a letter sideways
        bool together = false;
    };

    // Lets the board settle as the game does before the first key; false when anything moved
    // meanwhile, since a painted board rests as it is painted. The first order is then the one the
    // board starts in.
    bool Start();
    // Plays every move from every position first reached at the deepest depth so far. False when
    // that met no new position, the search holds maxPositions positions, or cancel was set; the
    // orders found until then are still each reached in the fewest moves.
    bool NextLayer(std::size_t maxPositions, const std::atomic<bool>* cancel);

    // The depth the last layer reached.
    int depth() const { return depth_; }
    std::size_t positions() const { return positions_.size(); }
    // Every order met, in the order the search met them, so by depth.
    const std::vector<Order>& orders() const { return orders_; }
    // The order the tiles stand in, or nothing when the search has not met it.
    const Order* Find(const std::string& tiles) const;

  private:
    void Note(std::uint32_t index);

    solver::detail::Snapshot painted_;
    solver::detail::Player player_;
    solver::detail::Positions positions_;
    // For each position, the letter pushes on the way the search first reached it.
    std::vector<std::uint8_t> pushes_;
    std::vector<Order> orders_;
    std::unordered_map<std::string, std::size_t> known_;  // each order's place in orders_
    std::uint32_t layerBegin_ = 0;
    int depth_ = 0;
};

}  // namespace packmaker
