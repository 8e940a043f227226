// 今日复习 for the child playing: offered only when words are due on the clock's day and only to
// that child, made once a day in the child's own folder, listed on their map, and a review level
// won is recorded like any other.
#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <memory>
#include <variant>

#include "game/rules/headless.h"
#include "game/session/session.h"
#include "game/solver/solver.h"
#include "level/level_pack.h"
#include "tests/support/level_writer.h"

namespace {

namespace fs = std::filesystem;
// One past the first child; the fixture records no tries for this child, so nothing is ever due
// for it.
constexpr store::ChildId kSecondChild = store::kFirstChild + 1;

// Now() returns the time fixed at construction, so each plan is worked out for a day the test
// picks.
class FixedClock : public store::Clock {
  public:
    explicit FixedClock(std::time_t now) : now_(now) {}
    std::time_t Now() const override { return now_; }

  private:
    std::time_t now_;
};

// tm_year counts from 1900 and tm_mon from 0, so NoonOn(2) is local noon on 2 March 2026; tm_isdst
// -1 lets mktime settle daylight saving itself.
std::time_t NoonOn(int day) {
    std::tm noon{};
    noon.tm_year = 2026 - 1900;
    noon.tm_mon = 2;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    return std::mktime(&noon);
}

// The game's record as the window keeps it, on the real store.
struct StoreRecord : session::ProgressStore {
    // Holds a reference only, so the store must outlive this record.
    explicit StoreRecord(store::Store& kept) : kept(kept) {}
    std::optional<std::vector<session::Win>> Wins(store::ChildId child) override {
        return kept.Wins(child);
    }
    // Every try goes to the store, together with the win when there is one, so the test can read
    // back what the session kept.
    bool Keep(const store::Try& attempt, const std::optional<session::Win>& won) override {
        return kept.Add(attempt, won);
    }
    std::string Where() const override { return kept.file().string(); }
    store::Store& kept;
};

// Turns a solver move into the arrow key that makes it, so a solution can be replayed through the
// session's key handling.
rules::Key ArrowFor(solver::Move move) {
    switch (move) {
        case solver::Move::Left: return rules::Key::Left;
        case solver::Move::Up: return rules::Key::Up;
        case solver::Move::Right: return rules::Key::Right;
        case solver::Move::Down: return rules::Key::Down;
    }
    return rules::Key::Other;
}

class ReviewTest : public testing::Test {
  protected:
    ReviewTest() {
        // A fresh database in the test's own temporary folder, so each test starts from these two
        // tries alone.
        opened_ = store::Store::Open(dir_.path() / "record.db");
        // The first child left DOG unspelled and spelled SUN cleanly on the 1st of March.
        store::Try missed;
        missed.time = "2026-03-01T18:00:00";
        missed.word = "DOG";
        missed.moves = 4;
        // Copied from the missed try, so the two differ only in word and result.
        store::Try clean = missed;
        clean.word = "SUN";
        clean.result = store::Result::Won;
        // The && stops at the first failure, so Add is never called when the store did not open.
        EXPECT_TRUE(opened_.store && opened_.store->Add(missed) && opened_.store->Add(clean));
    }
    fs::path Data() const { return dir_.path() / "data"; }

    testing_support::TempDir dir_;
    store::Store::Opened opened_;
};

TEST_F(ReviewTest, OfferedOnlyWhenWordsAreDueAndOnlyToTheirChild) {
    store::Store& record = *opened_.store;
    // On the 1st nothing is due yet for the first child; on the 2nd the first child's words are
    // still not offered to the second.
    EXPECT_FALSE(session::PlanReview(record, store::kFirstChild, FixedClock(NoonOn(1)), Data()));
    EXPECT_FALSE(session::PlanReview(record, kSecondChild, FixedClock(NoonOn(2)), Data()));

    const auto plan =
        session::PlanReview(record, store::kFirstChild, FixedClock(NoonOn(2)), Data());
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->day, "2026-03-02");
    ASSERT_EQ(plan->words.size(), 1u);
    EXPECT_EQ(plan->words[0].word, "DOG");
    EXPECT_EQ(plan->home, Data() / "children" / "1" / "review");
    // The offer counts the Review's own word number, 3 here, not the plan's single word.
    EXPECT_EQ((session::Review{store::kFirstChild, {}, 3}.offer()), "今日复习 (3 个单词)");

    // Made in the background; cancelled, it leaves nothing to offer.
    const std::atomic<bool> cancelled{true};
    EXPECT_FALSE(session::MakeReview(*plan, &cancelled));
    const auto made = session::MakeReview(*plan);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->child, store::kFirstChild);
    EXPECT_EQ(made->folder, plan->home / "今日复习 2026-03-02");
    EXPECT_EQ(made->words, 1);
    const auto levels = level::LevelsIn(made->folder);
    ASSERT_EQ(levels.size(), 1u);
    // Asked again the same day, as a second window would, the boards stay as they are.
    const auto written = fs::last_write_time(levels[0]);
    ASSERT_TRUE(session::MakeReview(*plan));
    EXPECT_EQ(fs::last_write_time(levels[0]), written);
}

TEST_F(ReviewTest, TheMapListsItForItsChildAndAWonReviewLevelIsRecorded) {
    store::Store& record = *opened_.store;
    const auto plan =
        session::PlanReview(record, store::kFirstChild, FixedClock(NoonOn(2)), Data());
    ASSERT_TRUE(plan);
    const auto made = session::MakeReview(*plan);
    ASSERT_TRUE(made);
    const fs::path folder = made->folder;

    rules::SilentCues silence;
    StoreRecord kept(record);
    // Played on the shipped content with no voice or settings, recording through the real store.
    session::Session game(silence, PLINKARD_CONTENT, nullptr, nullptr, &kept);
    ASSERT_TRUE(game.StartUp(std::nullopt).empty());
    // Until ReviewReady hands the session a made review, asking to play one gives Cancelled.
    EXPECT_EQ(game.PlayReview().kind, session::LoadOutcome::Kind::Cancelled);  // not made yet
    game.ReviewReady(*made);

    const auto listsReview = [&](const session::LevelMap& map) {
        for (const session::Pack& pack : map.packs) {
            if (pack.folder == folder) return true;
        }
        return false;
    };
    // Without a child named, the map follows the child in play (the first); named, the second
    // child's map leaves the folder out.
    EXPECT_TRUE(listsReview(game.Map(dir_.path() / "none")));
    EXPECT_FALSE(listsReview(game.Map(dir_.path() / "none", kSecondChild)));
    game.SetChild(kSecondChild);
    EXPECT_EQ(game.review(), nullptr);
    game.SetChild(store::kFirstChild);
    ASSERT_NE(game.review(), nullptr);

    ASSERT_EQ(game.PlayReview().kind, session::LoadOutcome::Kind::Loaded);
    const fs::path level = *game.levelPath();
    EXPECT_EQ(level, level::LevelsIn(folder).front());
    ASSERT_TRUE(rules::Settle(game.state()));
    // The shortest solution of the very file in play, replayed as press-and-release pairs,
    // settling after each so the next move starts from rest.
    const solver::Result win =
        solver::Solve(std::get<level::Level>(level::ReadLevel(level)), {.shortest = true});
    ASSERT_EQ(win.outcome, solver::Result::Outcome::Won);
    for (solver::Move move : win.moves) {
        game.KeyPressed(ArrowFor(move));
        game.KeyReleased();
        ASSERT_TRUE(rules::Settle(game.state()));
    }
    game.CheckSpelling();
    ASSERT_EQ(game.state().banner(), rules::Banner::Right);

    const auto tries = record.Tries(store::kFirstChild);
    ASSERT_TRUE(tries);
    // The newest try is the review's DOG, won from the day's pack without hints or wrong checks.
    const store::Try& last = tries->back().attempt;
    EXPECT_EQ(last.word, "DOG");
    EXPECT_EQ(last.result, store::Result::Won);
    EXPECT_EQ(last.pack, "今日复习 2026-03-02");
    EXPECT_EQ(last.hints + last.wrongChecks, 0);
    const auto wins = record.Wins(store::kFirstChild);
    ASSERT_TRUE(wins && wins->size() == 1u);
    // The win is filed under the session's progress key for the review level's path.
    EXPECT_EQ((*wins)[0].path, session::ProgressKey(level));
    // On the map the review shows as won.
    for (const session::Pack& pack : game.Map(dir_.path() / "none").packs) {
        if (pack.folder == folder) {
            // The review pack counts the one level just won.
            EXPECT_EQ(pack.wonCount(), 1);
        }
    }
}

}  // namespace
