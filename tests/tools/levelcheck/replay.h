// Plays a solver's moves through levelsim's events, as a person would type them, and says whether
// the game then shows the "right" banner; and the small board the solver's tests share.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/solver/solver.h"
#include "tools/levelsim/script.h"

namespace solver_test {

// The man is walled in at the top left: up is a boulder, right a boulder that cannot be pushed,
// left the edge. The only way out is down, through grass, to push the t along to the a. Rows of
// the board from the top; '.' and every cell left out are open sky.
inline std::vector<std::string> Pit(bool boulderOnTheMan) {
    return {boulderOnTheMan ? "B" : ".", "MBB", "---", ".t", ".-", "", "", "", "", "", "", ".a"};
}

inline void Send(rules::GameState& state, const std::string& word) {
    levelsim::Apply(state, *levelsim::ParseEvent(word));
}

// Letter and gravity ticks at their 100 and 200 ms pace until a whole 200 ms changes nothing.
inline void Settle(rules::GameState& state) {
    for (;;) {
        const auto before = state.snapshot();
        for (const char* tick : {"letters", "gravity", "letters"}) Send(state, tick);
        if (state.isDead() || state.snapshot() == before) return;
    }
}

// The key, its release, and the board left to settle.
inline void Play(rules::GameState& state, solver::Move move) {
    Send(state, solver::MoveName(move));
    Send(state, "release");
    Settle(state);
}

// Each move played as a child plays it. Fails on a move that crushes the man.
inline testing::AssertionResult ReplaysAsWin(const std::filesystem::path& level,
                                             const std::vector<solver::Move>& moves) {
    levelsim::CueLog cues;
    rules::GameState state(cues);
    state.Start(level);
    Settle(state);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        Play(state, moves[i]);
        if (state.isDead()) return testing::AssertionFailure() << "crushed at move " << i + 1;
    }
    Send(state, "check");
    if (state.banner() != rules::Banner::Right) {
        return testing::AssertionFailure() << "no right banner after " << moves.size() << " moves";
    }
    return testing::AssertionSuccess();
}

}  // namespace solver_test
