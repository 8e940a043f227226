// When words come back: a table of try histories and the day each word is next due, the days
// across month and year ends, and the due list read from a real record under a set clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/store/schedule.h"
#include "tests/support/level_writer.h"

namespace {

using store::Result;
using store::Try;

// Checks store::Schedule, which turns tries into one entry per word with a next due day or a
// learned flag. It also checks DayAfter's calendar arithmetic and DueOn's filtering and order.
// DueToday is checked on a real Store, with a Clock fixing the current day.
struct Step {
    const char* time;
    Result result;
    int hints = 0;
    int wrongChecks = 0;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    const char* due;  // "" once learned
    bool learned;
};

// Every try defaults to CAT, so each table case gives a single schedule entry.
Try TryOf(const Step& step, const std::string& word = "CAT") {
    Try attempt;
    attempt.time = step.time;
    attempt.word = word;
    attempt.result = step.result;
    attempt.hints = step.hints;
    attempt.wrongChecks = step.wrongChecks;
    return attempt;
}

// From the expected days: a miss (a hint, a wrong check, Restarted or Left) makes the word due the
// next day. A clean win makes it due three days on, and seven after two clean days in a row. Three
// clean days in total, even with misses between, mark it learned for good. Only the latest try of
// a day counts, and tries are taken in time order, not in the order given.
TEST(Schedule, EachHistoryGivesTheNextDueDay) {
    const std::vector<Case> cases = {
        {"won with a wrong check",
         {{"2026-03-01T09:00:00", Result::Won, 0, 1}},
         "2026-03-02",
         false},
        {"won with a hint", {{"2026-03-01T09:00:00", Result::Won, 2, 0}}, "2026-03-02", false},
        {"restarted", {{"2026-03-01T09:00:00", Result::Restarted}}, "2026-03-02", false},
        {"left", {{"2026-03-01T23:59:59", Result::Left}}, "2026-03-02", false},
        {"clean", {{"2026-03-01T09:00:00", Result::Won}}, "2026-03-04", false},
        {"clean on two days",
         {{"2026-03-01T09:00:00", Result::Won}, {"2026-03-04T09:00:00", Result::Won}},
         "2026-03-11",
         false},
        {"miss after clean starts again",
         {{"2026-03-01T09:00:00", Result::Won}, {"2026-03-04T09:00:00", Result::Left}},
         "2026-03-05",
         false},
        {"clean after a miss is three days again",
         {{"2026-03-01T09:00:00", Result::Won},
          {"2026-03-04T09:00:00", Result::Left},
          {"2026-03-05T09:00:00", Result::Won}},
         "2026-03-08",
         false},
        {"three clean days",
         {{"2026-03-01T09:00:00", Result::Won},
          {"2026-03-04T09:00:00", Result::Won},
          {"2026-03-11T09:00:00", Result::Won}},
         "",
         true},
        {"three clean days with misses between",
         {{"2026-03-01T09:00:00", Result::Won},
          {"2026-03-02T09:00:00", Result::Won, 1},
          {"2026-03-03T09:00:00", Result::Won},
          {"2026-03-06T09:00:00", Result::Won}},
         "",
         true},
        {"two clean wins in one day count once",
         {{"2026-03-01T09:00:00", Result::Won}, {"2026-03-01T10:00:00", Result::Won}},
         "2026-03-04",
         false},
        {"a miss later the same day wins",
         {{"2026-03-01T09:00:00", Result::Won}, {"2026-03-01T10:00:00", Result::Restarted}},
         "2026-03-02",
         false},
        {"a clean win later the same day wins",
         {{"2026-03-01T09:00:00", Result::Left}, {"2026-03-01T10:00:00", Result::Won}},
         "2026-03-04",
         false},
        {"learned stays learned",
         {{"2026-03-01T09:00:00", Result::Won},
          {"2026-03-04T09:00:00", Result::Won},
          {"2026-03-11T09:00:00", Result::Won},
          {"2026-03-12T09:00:00", Result::Left}},
         "",
         true},
        {"recorded out of order",
         {{"2026-03-04T09:00:00", Result::Left}, {"2026-03-01T09:00:00", Result::Won}},
         "2026-03-05",
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<Try> tries;
        for (const Step& step : test.steps) tries.push_back(TryOf(step));
        const auto schedule = store::Schedule(tries);
        ASSERT_EQ(schedule.size(), 1u);
        EXPECT_EQ(schedule[0].due, test.due);
        EXPECT_EQ(schedule[0].learned, test.learned);
    }
}

// Month and year ends carry over, and a leap year gets its February 29. Month 13 or an empty input
// gives an empty string.
TEST(Schedule, DaysCrossMonthsYearsAndLeapDays) {
    EXPECT_EQ(store::DayAfter("2026-12-31", 1), "2027-01-01");
    EXPECT_EQ(store::DayAfter("2028-02-26", 3), "2028-02-29");
    EXPECT_EQ(store::DayAfter("2026-02-26", 3), "2026-03-01");
    EXPECT_EQ(store::DayAfter("2026-13-01", 1), "");
    EXPECT_EQ(store::DayAfter("", 1), "");
}

// SUN, due three days after its clean win, comes before DOG, which was left the day before. HAT
// and PIG fall due later, and CUP has three clean days, so neither those two nor CUP appear.
TEST(Schedule, DueListIsOldestFirstAndLeavesOutLaterAndLearnedWords) {
    std::vector<Try> tries = {
        TryOf({"2026-03-09T09:00:00", Result::Left}, "DOG"),    // due 03-10
        TryOf({"2026-03-05T09:00:00", Result::Won}, "SUN"),     // due 03-08
        TryOf({"2026-03-09T09:00:00", Result::Won}, "HAT"),     // due 03-12: later
        TryOf({"2026-03-10T08:00:00", Result::Won, 1}, "PIG"),  // due 03-11: later
    };
    for (const char* day : {"2026-03-01T09:00:00", "2026-03-02T09:00:00", "2026-03-05T09:00:00"})
        tries.push_back(TryOf({day, Result::Won}, "CUP"));  // learned
    std::vector<std::string> words;
    for (const auto& word : store::DueOn(store::Schedule(tries), "2026-03-10"))
        words.push_back(word.word);
    EXPECT_EQ(words, (std::vector<std::string>{"SUN", "DOG"}));
}

// Now always returns the time given at construction, so the test sets DueToday's today.
class FixedClock : public store::Clock {
  public:
    explicit FixedClock(std::time_t now) : now_(now) {}
    std::time_t Now() const override { return now_; }

  private:
    std::time_t now_;
};

TEST(Schedule, DueTodayReadsTheRecordOnTheClocksLocalDay) {
    testing_support::TempDir dir;
    auto opened = store::Store::Open(dir.path() / "record.db");
    ASSERT_TRUE(opened.store);
    // tm_year counts from 1900 and tm_mon from zero; tm_isdst of -1 lets mktime decide daylight
    // saving for this local time.
    std::tm noon{};
    noon.tm_year = 2026 - 1900;
    noon.tm_mon = 2;
    noon.tm_mday = 2;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    const std::time_t day2 = std::mktime(&noon);
    Try missed = TryOf({"2026-03-01T18:00:00", Result::Left}, "DOG");
    Try clean = TryOf({"2026-03-01T18:05:00", Result::Won}, "SUN");
    ASSERT_TRUE(opened.store->Add(missed));
    ASSERT_TRUE(opened.store->Add(clean));
    // DOG, left on the first day, is due on the second, while SUN's clean win waits three days.
    // Noon keeps 86400 seconds earlier within the previous local day, when nothing is due yet.
    const auto due = store::DueToday(*opened.store, store::kFirstChild, FixedClock(day2));
    ASSERT_TRUE(due);
    ASSERT_EQ(due->size(), 1u);
    EXPECT_EQ((*due)[0].word, "DOG");
    EXPECT_TRUE(
        store::DueToday(*opened.store, store::kFirstChild, FixedClock(day2 - 86400))->empty());
}

}  // namespace
