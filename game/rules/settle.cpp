// Letting the board come to rest, as the window's two timers would.
#include "game/rules/settle.h"

namespace rules {

namespace {

class NoCues : public CuePlayer {
  public:
    void PlayCue(Cue, CueMode) override {}
    void Beep() override {}
};

}  // namespace

bool TickWouldChange(const GameState& state) {
    // Asked of a copy running the real ticks, so the answer can never drift from the rules.
    NoCues silent;
    GameState probe(silent);
    const GameState::Snapshot now = state.snapshot();
    for (void (GameState::*timer)() : {&GameState::GravityTick, &GameState::LetterTick}) {
        probe.Restore(now);
        (probe.*timer)();
        if (probe.snapshot() != now) return true;
    }
    return false;
}

bool Settle(GameState& state, const std::function<void(const GameState&)>& afterTick) {
    // Gravity and letters only ever move tiles downwards, so this ends; the cap guards our rules.
    constexpr int kMaxCycles = 10 * level::kCellCount;
    const auto tick = [&](void (GameState::*timer)()) {
        (state.*timer)();
        if (afterTick) afterTick(state);
    };
    for (int cycle = 0; cycle < kMaxCycles; ++cycle) {
        const GameState::Snapshot before = state.snapshot();
        tick(&GameState::LetterTick);
        tick(&GameState::GravityTick);
        tick(&GameState::LetterTick);
        if (state.isDead()) return false;
        if (state.snapshot() == before) return true;
    }
    return true;
}

}  // namespace rules
