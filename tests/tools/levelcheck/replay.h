// Plays a solver's moves through levelsim's events, as a person would type them, and says whether
// the game then shows the "right" banner.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/rules/settle.h"
#include "game/solver/solver.h"
#include "tools/levelsim/script.h"

namespace solver_test {

inline void Send(session::Session& session, const std::string& word) {
    levelsim::Apply(session, *levelsim::ParseEvent(word));
}

// Each move is the key, its release, then letter and gravity ticks at their 100 and 200 ms pace
// until a whole 200 ms changes nothing. Fails on a move that crushes the man.
inline testing::AssertionResult ReplaysAsWin(const std::filesystem::path& level,
                                             const std::vector<solver::Move>& moves) {
    levelsim::CueLog cues;
    session::Session session(cues, level.parent_path());
    session.Start(level);
    rules::GameState& state = session.state();
    const auto settle = [&] { rules::Settle(state); };
    settle();
    for (std::size_t i = 0; i < moves.size(); ++i) {
        Send(session, solver::MoveName(moves[i]));
        Send(session, "release");
        settle();
        if (state.isDead()) return testing::AssertionFailure() << "crushed at move " << i + 1;
    }
    Send(session, "check");
    if (state.banner() != rules::Banner::Right) {
        return testing::AssertionFailure() << "no right banner after " << moves.size() << " moves";
    }
    return testing::AssertionSuccess();
}

}  // namespace solver_test
