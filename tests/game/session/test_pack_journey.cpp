// A child plays the whole shipped pack in one game, as the window would let them.
#include <gtest/gtest.h>

#include <filesystem>
#include <variant>
#include <vector>

#include "game/rules/game_state.h"
#include "game/rules/headless.h"
#include "game/rules/settle.h"
#include "game/solver/solver.h"
#include "level/level.h"
#include "level/level_pack.h"

namespace {

const std::filesystem::path kProgramFolder = PLINKARD_CONTENT;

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
void PlayTheShortestWin(rules::GameState& state, const std::filesystem::path& path) {
    const auto level = level::ReadLevel(path);
    ASSERT_TRUE(std::holds_alternative<level::Level>(level));
    const solver::Result win = solver::Solve(std::get<level::Level>(level), {.shortest = true});
    ASSERT_EQ(win.outcome, solver::Result::Outcome::Won);
    for (solver::Move move : win.moves) {
        state.KeyPressed(KeyFor(move));
        state.KeyReleased();
        ASSERT_TRUE(rules::Settle(state)) << "crushed on the way";
    }
}

TEST(PackJourney, EveryLevelIsWonInOrderInOneGameAndAgainAfterARestart) {
    rules::SilentCues silence;
    rules::GameState state(silence);
    ASSERT_FALSE(state.Start(kProgramFolder / level::kDefaultLevelName));
    int won = 0;
    for (;;) {
        const std::filesystem::path level = *state.levelPath();
        SCOPED_TRACE(level.filename().string());
        ASSERT_TRUE(rules::Settle(state));
        PlayTheShortestWin(state, level);
        state.CheckSpelling();
        ASSERT_EQ(state.banner(), rules::Banner::Right);
        ++won;

        // A won level played again from the start is won again the same way.
        ASSERT_FALSE(state.Restart());
        EXPECT_EQ(state.banner(), rules::Banner::None);
        ASSERT_TRUE(rules::Settle(state));
        PlayTheShortestWin(state, level);
        state.CheckSpelling();
        ASSERT_EQ(state.banner(), rules::Banner::Right);

        const auto next = level::NextLevel(level, kProgramFolder);
        if (!next) break;
        ASSERT_FALSE(state.ChooseLevel(*next));
    }
    EXPECT_EQ(won, 10);
}

TEST(PackJourney, ARestartAfterACrushPlaysTheLevelAfresh) {
    rules::SilentCues silence;
    rules::GameState state(silence);
    const std::filesystem::path first = kProgramFolder / level::kDefaultLevelName;
    ASSERT_FALSE(state.Start(first));
    ASSERT_TRUE(rules::Settle(state));
    const rules::GameState::Snapshot start = state.snapshot();
    // A boulder dropped right above the man.
    const int man = state.manCell();
    state.SetPicture(man - 20, rules::Picture::Empty);
    state.SetPicture(man - 40, rules::Picture::Boulder);
    state.GravityTick();
    ASSERT_TRUE(state.isDead());

    ASSERT_FALSE(state.Restart());
    EXPECT_FALSE(state.isDead());
    ASSERT_TRUE(rules::Settle(state));
    EXPECT_EQ(state.snapshot().board, start.board);
    PlayTheShortestWin(state, first);
    state.CheckSpelling();
    EXPECT_EQ(state.banner(), rules::Banner::Right);
}

}  // namespace
