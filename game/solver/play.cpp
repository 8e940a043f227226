// Loading a level into the rules and settling the board after each key.
#include "game/solver/play.h"

#include <cstring>

#include "game/rules/settle.h"

namespace solver::detail {

using rules::Picture;

static_assert(sizeof(Picture) == 1);

Snapshot Loaded(const level::Level& level) {
    rules::SilentCues silence;
    rules::GameState state(silence);
    state.LoadLevel(level);
    return state.snapshot();
}

Snapshot Released(const Snapshot& position) {
    if (position.currentManPicture == Picture::ManStart) return position;
    rules::SilentCues silence;
    rules::GameState state(silence);
    state.Restore(position);
    state.KeyReleased();
    return state.snapshot();
}

rules::Key KeyOf(Move move) {
    switch (move) {
        case Move::Left: return rules::Key::Left;
        case Move::Up: return rules::Key::Up;
        case Move::Right: return rules::Key::Right;
        case Move::Down: return rules::Key::Down;
    }
    return rules::Key::Other;
}

bool Player::SettleStart() {
    state_.Restore(start_);
    const bool alive = rules::Settle(state_);
    after_ = state_.snapshot();
    return alive;
}

bool Player::Play(const std::uint8_t* from, int man, bool isStart, Move move) {
    Snapshot snapshot;
    std::memcpy(snapshot.board.data() + 1, from, level::kCellCount);
    snapshot.manCell = man;
    // After any key the man stands in the Normal picture, so that is all a stored board needs.
    snapshot.currentManPicture = isStart ? start_.currentManPicture : Picture::Normal;
    state_.Restore(snapshot);
    state_.KeyPressed(KeyOf(move));
    state_.KeyReleased();
    if (!StillSettled(from, man) && !rules::Settle(state_)) return false;
    after_ = state_.snapshot();
    return true;
}

// The board was settled before the key. A man who walked without pushing changed only the cell he
// left, which is now empty: the board stays settled unless a tile there could fall into it (from
// above) or roll into it or past it (from above beside it, or from beside it). Most moves are
// such walks, and this spares them the ticks.
bool Player::StillSettled(const std::uint8_t* before, int man) const {
    const int now = state_.manCell();
    if (now == man) return true;
    const auto movable = [&](int cell) {
        if (cell < 1 || cell > level::kCellCount) return false;
        const auto picture = static_cast<Picture>(before[cell - 1]);
        return picture == Picture::Boulder || picture == Picture::Diamond ||
               rules::IsLetter(picture);
    };
    // Only boulders and letters are pushed, so a man who stepped onto neither pushed nothing.
    if (movable(now) && static_cast<Picture>(before[now - 1]) != Picture::Diamond) return false;
    constexpr int kRow = level::kColumns;
    for (const int near : {man - kRow - 1, man - kRow, man - kRow + 1, man - 1, man + 1}) {
        if (movable(near)) return false;
    }
    return true;
}

}  // namespace solver::detail
