// Letting the board come to rest, as the window's two timers would.
#include "game/rules/settle.h"

namespace rules {

bool Settle(GameState& state) {
    // Gravity and letters only ever move tiles downwards, so this ends; the cap guards our rules.
    constexpr int kMaxCycles = 10 * level::kCellCount;
    for (int cycle = 0; cycle < kMaxCycles; ++cycle) {
        const GameState::Snapshot before = state.snapshot();
        state.LetterTick();
        state.GravityTick();
        state.LetterTick();
        if (state.isDead()) return false;
        if (state.snapshot() == before) return true;
    }
    return true;
}

}  // namespace rules
