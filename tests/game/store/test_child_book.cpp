// The children as the record keeps them: names stay unique, a child removed takes everything they
// earned and nobody else's, and two windows counting a child's minutes add up.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "game/store/child_book.h"
#include "game/store/store.h"
#include "tests/support/level_writer.h"

namespace {

namespace fs = std::filesystem;

// Opens a Store and a ChildBook on one record.db and checks that both see the same children. Add
// and Rename refuse a name already taken. Removing a child deletes that child's tries, wins,
// choices and minutes but leaves the first child's intact. Two forked processes adding minutes to
// one day have every addition counted. AddPlayed with zero minutes serves throughout as a read of
// a day's total.
store::Try ATry(store::ChildId child, const std::string& word) {
    store::Try attempt;
    attempt.child = child;
    attempt.time = "2026-12-14T09:00:00";
    attempt.pack = "游戏自带的关卡";
    attempt.level = "/levels/" + word + ".bdt";
    attempt.word = word;
    attempt.result = store::Result::Won;
    return attempt;
}

class ChildBookTest : public testing::Test {
  protected:
    // The Store is opened first, and it already holds one child before the book adds any.
    void SetUp() override {
        opened_ = store::Store::Open(File());
        ASSERT_TRUE(opened_.store) << opened_.problem;
        book_ = store::ChildBook::Open(File());
        ASSERT_TRUE(book_);
    }
    fs::path File() const { return dir_.path() / "record.db"; }

    testing_support::TempDir dir_;
    store::Store::Opened opened_;
    std::unique_ptr<store::ChildBook> book_;
};

// A name is compared with every child's, so reusing the existing one fails for both Add and
// Rename; an unknown id such as 99 also fails.
TEST_F(ChildBookTest, NamesStayUniqueAndFacesChange) {
    ASSERT_EQ(book_->Children().size(), 1u);
    EXPECT_EQ(book_->Children()[0].name, "宝宝");
    const std::optional<family::Child> ming = book_->Add("小明", "dog");
    ASSERT_TRUE(ming);
    EXPECT_FALSE(book_->Add("小明", "cat"));
    EXPECT_FALSE(book_->Rename(ming->id, "宝宝"));
    EXPECT_TRUE(book_->Rename(ming->id, "明明"));
    EXPECT_TRUE(book_->SetPicture(ming->id, "tiger"));
    EXPECT_FALSE(book_->Rename(99, "谁"));
    // The store's own reading sees the same children.
    const std::vector<store::Child> seen = opened_.store->Children();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].name, "明明");
    EXPECT_EQ(seen[1].picture, "tiger");
}

// Both children get identical data, so any row removed from the wrong child shows up in the first
// child's counts below.
TEST_F(ChildBookTest, RemovingAChildTakesTheirRecordAndNoOneElses) {
    const std::optional<family::Child> ming = book_->Add("小明", "dog");
    ASSERT_TRUE(ming);
    for (const store::ChildId child : {store::kFirstChild, ming->id}) {
        ASSERT_TRUE(opened_.store->Add(ATry(child, "CAT"), store::Win{"/levels/CAT.bdt", "f"}));
        ASSERT_TRUE(opened_.store->Add(ATry(child, "DOG")));
        book_->SetChoice(child, family::kDailyMinutes, "20");
        book_->AddPlayed(child, "2026-12-14", 300);
    }
    const family::Earned earned = book_->EarnedBy(ming->id);
    EXPECT_EQ(earned.levelsWon, 1);
    EXPECT_EQ(earned.tries, 2);

    ASSERT_TRUE(book_->Remove(ming->id));
    EXPECT_EQ(book_->Children().size(), 1u);
    EXPECT_EQ(opened_.store->Tries(ming->id)->size(), 0u);
    EXPECT_EQ(opened_.store->Wins(ming->id)->size(), 0u);
    EXPECT_EQ(book_->Choice(ming->id, family::kDailyMinutes), "");
    EXPECT_EQ(book_->AddPlayed(ming->id, "2026-12-14", 0), 0);
    // 宝宝's record is whole.
    EXPECT_EQ(opened_.store->Tries(store::kFirstChild)->size(), 2u);
    EXPECT_EQ(opened_.store->Wins(store::kFirstChild)->size(), 1u);
    EXPECT_EQ(book_->Choice(store::kFirstChild, family::kDailyMinutes), "20");
    EXPECT_EQ(book_->AddPlayed(store::kFirstChild, "2026-12-14", 0), 300);
    // A name freed is free again: a new child, with nothing of the old one's.
    const std::optional<family::Child> again = book_->Add("小明", "cat");
    ASSERT_TRUE(again);
    EXPECT_EQ(book_->EarnedBy(again->id).tries, 0);
}

// Each fork opens its own ChildBook and adds 10 minutes 100 times, exiting 0 only if every call
// returned a positive total. The parent expects 2 × 100 × 10 = 2000; a lost update from either
// process would leave less.
TEST_F(ChildBookTest, TwoProcessesCountingMinutesAddUp) {
    constexpr int kEach = 100;
    std::vector<pid_t> counters;
    for (int w = 0; w < 2; ++w) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const std::unique_ptr<store::ChildBook> book = store::ChildBook::Open(File());
            int added = 0;
            for (int i = 0; book && i < kEach; ++i) {
                added += book->AddPlayed(store::kFirstChild, "2026-12-14", 10) > 0;
            }
            _exit(added == kEach ? 0 : 1);
        }
        counters.push_back(pid);
    }
    for (const pid_t pid : counters) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(book_->AddPlayed(store::kFirstChild, "2026-12-14", 0), 2 * kEach * 10);
    EXPECT_EQ(book_->AddPlayed(store::kFirstChild, "2026-12-15", 0), 0);
}

}  // namespace
