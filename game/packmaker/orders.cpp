// A breadth-first walk over positions that notes each new reading order of the letter tiles, with
// the shape the letters stand in and the pushes it took.
#include "game/packmaker/orders.h"

#include <algorithm>

#include "game/packmaker/win_shape.h"
#include "game/rules/word.h"

namespace packmaker {

namespace {

// The solver's own order of moves, so both searches meet positions in the same order.
constexpr solver::Move kMoves[] = {solver::Move::Left, solver::Move::Up, solver::Move::Right,
                                   solver::Move::Down};
// How often the cancel flag is looked at, in positions expanded.
constexpr std::uint32_t kCancelEvery = 256;

}  // namespace

// painted_ is declared before player_, so it is built first and player_ can use it.
OrderSearch::OrderSearch(const level::Level& sketch)
    : painted_(solver::detail::Loaded(sketch)), player_(painted_) {}

bool OrderSearch::Start() {
    // A board that moves while settling gives false before any position is stored.
    if (!player_.SettleStart()) return false;
    if (!std::equal(player_.board(), player_.board() + level::kCellCount,
                    reinterpret_cast<const std::uint8_t*>(painted_.board.data() + 1))) {
        return false;
    }
    // This is the root position, at depth 0 with no pushes. pushes_ is indexed in step with
    // positions_.
    positions_.Add(player_.board(), {0, 0, static_cast<std::uint8_t>(player_.man()), 0});
    pushes_.push_back(0);
    Note(0);
    return true;
}

bool OrderSearch::NextLayer(std::size_t maxPositions, const std::atomic<bool>* cancel) {
    const auto layerEnd = static_cast<std::uint32_t>(positions_.size());
    const std::size_t before = positions_.size();
    // Only the positions added by the last layer are expanded. The ones this call adds land past
    // layerEnd and form the next layer.
    for (std::uint32_t index = layerBegin_; index < layerEnd; ++index) {
        // Cancel is checked every 256 positions. Returning here leaves layerBegin_ and depth_ as
        // they were.
        if (index % kCancelEvery == 0 && cancel != nullptr && cancel->load()) return false;
        for (const solver::Move move : kMoves) {
            // The man and board are read afresh for each move, after the previous move's Add.
            const int man = positions_.node(index).man;
            const std::uint8_t* from = positions_.board(index);
            if (!player_.Play(from, man, index == 0, move)) continue;
            const bool pushed = PushedALetter(from, man, player_.man());
            const auto [next, isNew] =
                positions_.Add(player_.board(), {index, static_cast<std::uint8_t>(move),
                                                 static_cast<std::uint8_t>(player_.man()),
                                                 static_cast<std::uint32_t>(depth_ + 1)});
            // A position seen before was already reached in as few moves or fewer. It keeps its
            // first pushes and order.
            if (!isNew) continue;
            // The pushes counted are those on the first path found to this position, not
            // necessarily the fewest.
            pushes_.push_back(static_cast<std::uint8_t>(pushes_[index] + (pushed ? 1 : 0)));
            Note(next);
            // At the cap, depth_ still counts this unfinished layer, but layerBegin_ does not
            // move.
            if (positions_.size() >= maxPositions) {
                ++depth_;
                return false;
            }
        }
    }
    layerBegin_ = layerEnd;
    ++depth_;
    return positions_.size() > before;
}

const OrderSearch::Order* OrderSearch::Find(const std::string& tiles) const {
    const auto found = known_.find(tiles);
    return found == known_.end() ? nullptr : &orders_[found->second];
}

// Positions arrive in breadth-first order. Recording a tile order only the first time it is seen
// therefore keeps its fewest-move position, and known_ maps the order to its place in orders_.
void OrderSearch::Note(std::uint32_t index) {
    const std::uint8_t* board = positions_.board(index);
    std::string tiles = rules::BoardWord(board);
    if (!known_.try_emplace(tiles, orders_.size()).second) return;
    orders_.push_back({std::move(tiles), index, static_cast<int>(positions_.node(index).depth),
                       pushes_[index], LettersTogether(board)});
}

}  // namespace packmaker
