// Walking to a cell pointed at, one plain step at a time.
#include "game/session/walk.h"

#include "level/board.h"

namespace session {

namespace {

int Neighbour(int cell, rules::Key arrow) {
    switch (arrow) {
        case rules::Key::Left: return level::InFirstColumn(cell) ? 0 : cell - 1;
        case rules::Key::Right: return level::InLastColumn(cell) ? 0 : cell + 1;
        case rules::Key::Up: return level::InTopRow(cell) ? 0 : cell - level::kColumns;
        case rules::Key::Down: return level::InBottomRow(cell) ? 0 : cell + level::kColumns;
        case rules::Key::Other: break;
    }
    return 0;
}

// Ground the man steps onto without digging, pushing or being stopped; a diamond is picked up on
// the way, as a walk over it with the arrows would.
bool IsPlainGround(rules::Picture picture) {
    return picture != rules::Picture::Grass && picture != rules::Picture::Boulder &&
           !rules::IsLetter(picture);
}

}  // namespace

std::optional<rules::Key> ArrowTowards(int manCell, int target) {
    if (!level::IsOnBoard(manCell) || !level::IsOnBoard(target) || manCell == target) {
        return std::nullopt;
    }
    if (level::RowOf(manCell) == level::RowOf(target)) {
        return target < manCell ? rules::Key::Left : rules::Key::Right;
    }
    if (level::ColumnOf(manCell) == level::ColumnOf(target)) {
        return target < manCell ? rules::Key::Up : rules::Key::Down;
    }
    return std::nullopt;
}

bool IsBeside(int manCell, int target) {
    const std::optional<rules::Key> arrow = ArrowTowards(manCell, target);
    return arrow && Neighbour(manCell, *arrow) == target;
}

std::optional<rules::Key> Walk::NextStep(const rules::GameState& state) const {
    if (state.isDead()) return std::nullopt;
    const int man = state.manCell();
    const std::optional<rules::Key> arrow = ArrowTowards(man, target_);
    if (!arrow) return std::nullopt;
    const int next = Neighbour(man, *arrow);
    if (next == 0 || !IsPlainGround(state.picture(next))) return std::nullopt;
    return arrow;
}

}  // namespace session
