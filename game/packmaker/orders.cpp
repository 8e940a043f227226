// A breadth-first walk over positions that notes each new reading order of the letter tiles.
#include "game/packmaker/orders.h"

#include <algorithm>

#include "game/rules/word.h"

namespace packmaker {

namespace {

constexpr solver::Move kMoves[] = {solver::Move::Left, solver::Move::Up, solver::Move::Right,
                                   solver::Move::Down};
// How often the cancel flag is looked at, in positions expanded.
constexpr std::uint32_t kCancelEvery = 256;

}  // namespace

OrderSearch::OrderSearch(const level::Level& sketch)
    : painted_(solver::detail::Loaded(sketch)), player_(painted_) {}

bool OrderSearch::Start() {
    if (!player_.SettleStart()) return false;
    if (!std::equal(player_.board(), player_.board() + level::kCellCount,
                    reinterpret_cast<const std::uint8_t*>(painted_.board.data() + 1))) {
        return false;
    }
    positions_.Add(player_.board(), {0, 0, static_cast<std::uint8_t>(player_.man()), 0});
    Note(player_.board(), 0);
    return true;
}

bool OrderSearch::NextLayer(std::size_t maxPositions, const std::atomic<bool>* cancel) {
    const auto layerEnd = static_cast<std::uint32_t>(positions_.size());
    const std::size_t before = positions_.size();
    for (std::uint32_t index = layerBegin_; index < layerEnd; ++index) {
        if (index % kCancelEvery == 0 && cancel != nullptr && cancel->load()) return false;
        for (const solver::Move move : kMoves) {
            const int man = positions_.node(index).man;
            if (!player_.Play(positions_.board(index), man, index == 0, move)) continue;
            const auto [next, isNew] =
                positions_.Add(player_.board(), {index, static_cast<std::uint8_t>(move),
                                                 static_cast<std::uint8_t>(player_.man()),
                                                 static_cast<std::uint32_t>(depth_ + 1)});
            if (!isNew) continue;
            Note(positions_.board(next), depth_ + 1);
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

void OrderSearch::Note(const std::uint8_t* board, int depth) {
    std::string tiles = rules::BoardWord(board);
    const auto at = std::lower_bound(known_.begin(), known_.end(), tiles);
    if (at != known_.end() && *at == tiles) return;
    known_.insert(at, tiles);
    orders_.push_back({std::move(tiles), depth});
}

}  // namespace packmaker
