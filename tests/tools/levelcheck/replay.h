// Plays a solver's moves through levelsim's events, as a person would type them, and says whether
// the game then shows the "right" banner.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/solver/solver.h"
#include "tools/levelsim/script.h"

namespace solver_test {

inline void Send(rules::GameState& state, const std::string& word) {
    levelsim::Apply(state, *levelsim::ParseEvent(word));
}

// Each move is the key, its release, then letter and gravity ticks at their 100 and 200 ms pace
// until a whole 200 ms changes nothing. Fails on a move that crushes the man.
inline testing::AssertionResult ReplaysAsWin(const std::filesystem::path& level,
                                             const std::vector<solver::Move>& moves) {
    levelsim::CueLog cues;
    rules::GameState state(cues);
    state.Start(level);
    const auto settle = [&] {
        for (;;) {
            const auto before = state.snapshot();
            for (const char* tick : {"letters", "gravity", "letters"}) Send(state, tick);
            if (state.isDead() || state.snapshot() == before) return;
        }
    };
    settle();
    for (std::size_t i = 0; i < moves.size(); ++i) {
        Send(state, solver::MoveName(moves[i]));
        Send(state, "release");
        settle();
        if (state.isDead()) return testing::AssertionFailure() << "crushed at move " << i + 1;
    }
    Send(state, "check");
    if (state.banner() != rules::Banner::Right) {
        return testing::AssertionFailure() << "no right banner after " << moves.size() << " moves";
    }
    return testing::AssertionSuccess();
}

}  // namespace solver_test
