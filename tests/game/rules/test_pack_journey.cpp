// A child plays the whole shipped pack in one game, as the window would let them.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "game/rules/game_state.h"
#include "game/rules/headless.h"
#include "level/level_pack.h"
#include "tools/levelcheck/solver.h"

namespace {

// The folder holding the shipped level pack, as the build passes it in through PLINKARD_CONTENT.
const std::filesystem::path kProgramFolder = PLINKARD_CONTENT;

// A child's pace: between two keys the board has time to come to rest.
void PlayAtAChildsPace(rules::GameState& state, const std::vector<rules::Key>& keys) {
    // Each key is pressed and released at once, and the board is then let come to rest before the
    // next key.
    for (rules::Key key : keys) {
        state.KeyPressed(key);
        state.KeyReleased();
        // A false result from Settle fails with this message and returns from this helper only, so
        // the calling test plays on with the keys that are left.
        ASSERT_TRUE(levelcheck::Settle(state)) << "crushed on the way";
    }
}

// A level the solver does not win within its bound of 200000 is reported as a failure, but
// whatever keys it found are still returned, so the later banner check fails as well.
std::vector<rules::Key> WinFor(const std::filesystem::path& level) {
    const levelcheck::SearchResult result = levelcheck::FindWin(level, 200000);
    EXPECT_EQ(result.outcome, levelcheck::SearchResult::Outcome::Won) << level;
    return result.keys;
}

// Runs from the default level through NextLevel until it gives nothing, and wins each level twice:
// once as loaded and once after Restart.
TEST(PackJourney, EveryLevelIsWonInOrderInOneGameAndAgainAfterARestart) {
    rules::SilentCues silence;
    rules::GameState state(silence);
    // Start, Restart and ChooseLevel must each return false here before the test plays on.
    ASSERT_FALSE(state.Start(kProgramFolder / level::kDefaultLevelName));
    int won = 0;
    for (;;) {
        // Dereferenced without a check: the test relies on a loaded level always having a path.
        const std::filesystem::path level = *state.levelPath();
        SCOPED_TRACE(level.filename().string());
        // The board settles before the first key, as it would on screen between loading and the
        // child's first move.
        ASSERT_TRUE(levelcheck::Settle(state));
        PlayAtAChildsPace(state, WinFor(level));
        state.CheckSpelling();
        ASSERT_EQ(state.banner(), rules::Banner::Right);
        // Counted once per level, not once per win, so the final count is the number of levels in
        // the pack.
        ++won;

        // A won level played again from the start is won again the same way.
        ASSERT_FALSE(state.Restart());
        EXPECT_EQ(state.banner(), rules::Banner::None);
        ASSERT_TRUE(levelcheck::Settle(state));
        PlayAtAChildsPace(state, WinFor(level));
        state.CheckSpelling();
        ASSERT_EQ(state.banner(), rules::Banner::Right);

        // An empty result means the pack has no level after this one, which ends the loop.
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
    ASSERT_TRUE(levelcheck::Settle(state));
    // Taken after settling; after Restart and a second Settle the board must match this one
    // exactly.
    const rules::GameState::Snapshot start = state.snapshot();
    // A boulder dropped right above the man.
    const int man = state.manCell();
    // Rows are 20 cells wide, so man - 20 is the cell just above the man and man - 40 the cell
    // above that. Clearing the first and putting a boulder in the second makes one GravityTick
    // drop it onto him. This needs the man to be on the third row or lower.
    state.SetPicture(man - 20, rules::Picture::Empty);
    state.SetPicture(man - 40, rules::Picture::Boulder);
    state.GravityTick();
    ASSERT_TRUE(state.isDead());

    ASSERT_FALSE(state.Restart());
    EXPECT_FALSE(state.isDead());
    ASSERT_TRUE(levelcheck::Settle(state));
    EXPECT_EQ(state.snapshot().board, start.board);
    PlayAtAChildsPace(state, WinFor(first));
    state.CheckSpelling();
    EXPECT_EQ(state.banner(), rules::Banner::Right);
}

}  // namespace
