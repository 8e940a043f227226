// The winning-move search: shortest answers, and no way through the man's death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/level_writer.h"
#include "tools/levelcheck/solver.h"

namespace {

using Outcome = levelcheck::SearchResult::Outcome;
using Rows = std::vector<std::string>;

constexpr std::size_t kBound = 100000;

class SolverTest : public testing::Test {
  protected:
    levelcheck::SearchResult Solve(const Rows& rows, const std::string& word,
                                   std::size_t bound = kBound) {
        testing_support::WriteLevel(dir_ / "level.bdt", rows, word);
        return levelcheck::FindWin(dir_ / "level.bdt", bound);
    }

    testing_support::TempDir dir_;
};

// The man is walled in at the top left: up is a boulder, right a boulder that cannot be pushed,
// left the edge. The only way out is down, through grass, to push the t along to the a.
Rows Pit(bool boulderOnTheMan) {
    return {boulderOnTheMan ? "B" : ".", "MBB", "---", ".t", ".-", "", "", "", "", "", "", ".a"};
}

TEST_F(SolverTest, FindsTheShortestWay) {
    const auto result = Solve(Pit(false), "AT");
    ASSERT_EQ(result.outcome, Outcome::Won);
    EXPECT_EQ(result.keys, (std::vector<rules::Key>{rules::Key::Down, rules::Key::Down, rules::Key::Right}));
}

TEST_F(SolverTest, NeverWalksOutFromUnderABoulder) {
    // Stepping down lets the boulder fall into the cell he left, onto his head.
    EXPECT_EQ(Solve(Pit(true), "AT").outcome, Outcome::NoWin);
}

TEST_F(SolverTest, LevelAlreadySpelledNeedsNoMove) {
    const auto result = Solve({"M", "", "", "", "", "", "", "", "", "", "", "cat"}, "CAT");
    ASSERT_EQ(result.outcome, Outcome::Won);
    EXPECT_TRUE(result.keys.empty());
}

TEST_F(SolverTest, AnExtraLetterCanNeverBeWon) {
    // Letters are never destroyed, so the x always joins the board word.
    const auto result = Solve({"M", "", "", "", "", "", "", "", "", "", "", "cat.x"}, "CAT");
    EXPECT_EQ(result.outcome, Outcome::NoWin);
}

TEST_F(SolverTest, GivesUpAtTheBound) {
    EXPECT_EQ(Solve(Pit(false), "AT", 2).outcome, Outcome::BoundReached);
}

TEST_F(SolverTest, ManCrushedBeforeTheFirstMove) {
    // The boulder drops through the empty cell into the one above the man as the timers start.
    const auto result = Solve({"B", "", "M", "-", "", "", "", "", "", "", "", "at"}, "AT");
    EXPECT_EQ(result.outcome, Outcome::CrushedAtStart);
}

TEST_F(SolverTest, MissingLevelFile) {
    EXPECT_EQ(levelcheck::FindWin(dir_ / "absent.bdt", kBound).outcome, Outcome::NoLevel);
}

}  // namespace
