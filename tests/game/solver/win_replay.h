// Plays a solver's moves through levelsim's events, as a person would type them, and says whether
// the game then shows the "right" banner; and the small board the solver's tests share.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/rules/settle.h"
#include "game/solver/solver.h"
#include "tools/levelsim/script.h"

namespace solver_test {

// The man is walled in at the top left: up is a boulder, right a boulder that cannot be pushed,
// left the edge. The only way out is down, through grass, to push the t along to the a. Rows of
// the board from the top; '.' and every cell left out are open sky.
inline std::vector<std::string> Pit(bool boulderOnTheMan) {
    return {boulderOnTheMan ? "B" : ".", "MBB", "---", ".t", ".-", "", "", "", "", "", "", ".a"};
}

inline void Send(session::Session& session, const std::string& word) {
    levelsim::Apply(session, *levelsim::ParseEvent(word));
}

// The key, its release, then letter and gravity ticks at their 100 and 200 ms pace until a whole
// 200 ms changes nothing.
inline void Play(session::Session& session, solver::Move move) {
    Send(session, solver::MoveName(move));
    Send(session, "release");
    rules::Settle(session.state());
}

// Each move played as a child plays it. Fails on a move that crushes the man.
inline testing::AssertionResult ReplaysAsWin(const std::filesystem::path& level,
                                             const std::vector<solver::Move>& moves) {
    levelsim::CueLog cues;
    session::Session session(cues, level.parent_path());
    session.Start(level);
    const rules::GameState& state = session.state();
    rules::Settle(session.state());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        Play(session, moves[i]);
        if (state.isDead()) return testing::AssertionFailure() << "crushed at move " << i + 1;
    }
    Send(session, "check");
    if (state.banner() != rules::Banner::Right) {
        return testing::AssertionFailure() << "no right banner after " << moves.size() << " moves";
    }
    return testing::AssertionSuccess();
}

}  // namespace solver_test
