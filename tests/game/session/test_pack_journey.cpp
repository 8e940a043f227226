// A child plays the whole shipped pack in one game, as the window would let them.
#include <gtest/gtest.h>

#include <filesystem>
#include <variant>
#include <vector>

#include "game/rules/headless.h"
#include "game/rules/settle.h"
#include "game/session/session.h"
#include "game/solver/solver.h"
#include "level/level.h"
#include "level/level_pack.h"

namespace {

const std::filesystem::path kProgramFolder = PLINKARD_CONTENT;

// After the switch, Other is returned only for a value outside the four moves.
rules::Key KeyFor(solver::Move move) {
    switch (move) {
        case solver::Move::Left: return rules::Key::Left;
        case solver::Move::Up: return rules::Key::Up;
        case solver::Move::Right: return rules::Key::Right;
        case solver::Move::Down: return rules::Key::Down;
    }
    return rules::Key::Other;
}

// The shortest win, played at a child's pace: one key, then the board comes to rest.
void PlayTheShortestWin(session::Session& game, const std::filesystem::path& path) {
    // The result is a variant that holds a Level only when the file was read.
    const auto level = level::ReadLevel(path);
    ASSERT_TRUE(std::holds_alternative<level::Level>(level));
    // The search is asked for the shortest win, and its moves are played one key at a time.
    const solver::Result win = solver::Solve(std::get<level::Level>(level), {.shortest = true});
    ASSERT_EQ(win.outcome, solver::Result::Outcome::Won);
    for (solver::Move move : win.moves) {
        game.KeyPressed(KeyFor(move));
        game.KeyReleased();
        // A failed assertion here returns from this helper only; the test then goes on to its
        // spelling check.
        ASSERT_TRUE(rules::Settle(game.state())) << "crushed on the way";
    }
}

// Follows the session's own offers. After each win the session offers NextLevel until the last
// level, and Next loads the next one. Ten levels are won, and none is left at the end.
TEST(PackJourney, EveryLevelIsWonInOrderInOneGameAndAgainAfterARestart) {
    rules::SilentCues silence;
    session::Session game(silence, kProgramFolder);
    // StartUp with no level named must return an empty result.
    ASSERT_TRUE(game.StartUp(std::nullopt).empty());
    // The banner is read through this reference across Restart and Next, so the test relies on the
    // session keeping one game state throughout.
    const rules::GameState& state = game.state();
    int won = 0;
    for (;;) {
        const std::filesystem::path level = *game.levelPath();
        SCOPED_TRACE(level.filename().string());
        ASSERT_TRUE(rules::Settle(game.state()));
        PlayTheShortestWin(game, level);
        game.CheckSpelling();
        ASSERT_EQ(state.banner(), rules::Banner::Right);
        ++won;

        // A won level played again from the start is won again the same way.
        ASSERT_EQ(game.Restart().kind, session::LoadOutcome::Kind::Loaded);
        EXPECT_EQ(state.banner(), rules::Banner::None);
        ASSERT_TRUE(rules::Settle(game.state()));
        PlayTheShortestWin(game, level);
        game.CheckSpelling();
        ASSERT_EQ(state.banner(), rules::Banner::Right);

        // The loop ends when, after the second win, the offer is anything but NextLevel.
        if (game.offer() != session::Offer::NextLevel) break;
        ASSERT_EQ(game.Next().kind, session::LoadOutcome::Kind::Loaded);
    }
    EXPECT_EQ(won, 10);
    EXPECT_FALSE(game.nextLevel());
}

// A crush through the session must offer PlayAgain, and Restart must bring back the settled
// starting board, which can still be won.
TEST(PackJourney, ARestartAfterACrushPlaysTheLevelAfresh) {
    rules::SilentCues silence;
    session::Session game(silence, kProgramFolder);
    ASSERT_TRUE(game.StartUp(std::nullopt).empty());
    rules::GameState& state = game.state();
    ASSERT_TRUE(rules::Settle(state));
    const rules::GameState::Snapshot start = state.snapshot();
    // A boulder dropped right above the man.
    const int man = state.manCell();
    // Man - 20 is the cell above the man and man - 40 the cell above that. This needs the default
    // level's man to stand on the third row or lower.
    state.SetPicture(man - 20, rules::Picture::Empty);
    state.SetPicture(man - 40, rules::Picture::Boulder);
    // The tick goes through the session rather than the state, so that the session can turn its
    // offer to PlayAgain.
    game.GravityTick();
    ASSERT_TRUE(state.isDead());
    EXPECT_EQ(game.offer(), session::Offer::PlayAgain);

    ASSERT_EQ(game.Restart().kind, session::LoadOutcome::Kind::Loaded);
    EXPECT_FALSE(state.isDead());
    ASSERT_TRUE(rules::Settle(state));
    // The board from before the crush must come back exactly once the restarted level has settled.
    EXPECT_EQ(state.snapshot().board, start.board);
    PlayTheShortestWin(game, kProgramFolder / level::kDefaultLevelName);
    game.CheckSpelling();
    EXPECT_EQ(state.banner(), rules::Banner::Right);
}

}  // namespace
