// 今日复习: which due words go in at which difficulty, every level made winnable for its word, and
// one review on disk at a time, kept whole for its day.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/session/review_pack.h"
#include "game/solver/solver.h"
#include "tests/support/level_writer.h"

namespace {

using packmaker::Difficulty;

store::WordSchedule Due(std::string word, int cleanStreak) {
    store::WordSchedule due;
    due.word = std::move(word);
    due.due = "2026-03-02";
    due.cleanStreak = cleanStreak;
    return due;
}

TEST(ReviewPack, TakesTheOldestTenAtTheDifficultyEachRecordEarns) {
    std::vector<store::WordSchedule> due = {Due("CAT", 0), Due("DOG", 1), Due("SUN", 2),
                                            Due("HAT", 5)};
    for (int i = 0; i < 10; ++i) due.push_back(Due("PIG", 0));
    const auto words = session::ReviewWords(due);
    ASSERT_EQ(words.size(), session::kReviewWords);
    EXPECT_EQ(words[0].word, "CAT");
    EXPECT_EQ(words[0].difficulty, Difficulty::Easy);
    EXPECT_EQ(words[1].difficulty, Difficulty::Medium);
    EXPECT_EQ(words[2].difficulty, Difficulty::Hard);
    EXPECT_EQ(words[3].difficulty, Difficulty::Hard);
}

TEST(ReviewPack, EveryLevelIsWinnableForItsWordAndDayReplacesDay) {
    const auto levels = session::MakeReviewLevels(
        {{"CAT", Difficulty::Easy}, {"DOG", Difficulty::Medium}, {"SUN", Difficulty::Easy}}, 7);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[1].fileName, "02-dog.bdt");
    for (const auto& made : levels) {
        SCOPED_TRACE(made.level.word);
        const solver::Result win = solver::Solve(made.level, {.shortest = true});
        ASSERT_EQ(win.outcome, solver::Result::Outcome::Won);
        EXPECT_EQ(static_cast<int>(win.moves.size()), made.moves);
    }
    EXPECT_EQ(levels[0].level.word, "CAT");

    testing_support::TempDir child;
    ASSERT_FALSE(session::WriteReview(child.path(), "2026-03-02", levels));
    const auto day2 = session::ReviewFolder(child.path(), "2026-03-02");
    EXPECT_TRUE(std::filesystem::is_regular_file(day2 / "03-sun.bdt"));
    // Written again the same day, the review the child may be half way through stays.
    ASSERT_FALSE(session::WriteReview(child.path(), "2026-03-02", {levels[0]}));
    EXPECT_TRUE(std::filesystem::is_regular_file(day2 / "03-sun.bdt"));
    // The next day's takes its place; the child's other things stay.
    std::ofstream(child.path() / "keep.txt") << "mine";
    ASSERT_FALSE(session::WriteReview(child.path(), "2026-03-03", {levels[0]}));
    EXPECT_FALSE(std::filesystem::exists(day2));
    EXPECT_TRUE(std::filesystem::exists(child.path() / "keep.txt"));
    EXPECT_TRUE(std::filesystem::is_regular_file(session::ReviewFolder(child.path(), "2026-03-03") /
                                                 "01-cat.bdt"));
}

}  // namespace
