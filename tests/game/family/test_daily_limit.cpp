// The daily limit under a clock the test moves: minutes add up across counts and windows, a new
// day starts afresh, and a grown-up can let play go on.
#include <gtest/gtest.h>

#include <map>

#include "game/family/daily_limit.h"
#include "tests/game/family/fake_children.h"

namespace {

using namespace std::chrono_literals;

class FakeClock : public family::Clock {
  public:
    std::chrono::steady_clock::time_point Now() const override { return now; }
    std::string Today() const override { return today; }
    void Pass(std::chrono::steady_clock::duration d) { now += d; }

    std::chrono::steady_clock::time_point now{};
    std::string today = "2026-12-14";
};

class FakePlayTime : public family::PlayTime {
  public:
    int LimitMinutes() const override { return limit; }
    std::int64_t AddSeconds(const std::string& day, std::int64_t seconds) override {
        return played[day] += seconds;
    }
    std::string ExtendedDay() const override { return extended; }
    void SetExtendedDay(const std::string& day) override { extended = day; }

    int limit = 20;
    std::map<std::string, std::int64_t> played;
    std::string extended;
};

// Plays for `minutes`, counting every ten seconds as the window does.
void Play(FakeClock& clock, family::DailyLimit& limit, int minutes) {
    for (int k = 0; k < minutes * 6; ++k) {
        clock.Pass(10s);
        limit.Count();
    }
}

TEST(DailyLimit, ReachedAfterTheMinutesPlayedAndNotBefore) {
    FakeClock clock;
    FakePlayTime time;
    family::DailyLimit limit(clock, time);
    Play(clock, limit, 19);
    EXPECT_FALSE(limit.Reached());
    Play(clock, limit, 1);
    EXPECT_TRUE(limit.Reached());
    EXPECT_EQ(time.played["2026-12-14"], 20 * 60);
}

TEST(DailyLimit, NoLimitIsNeverReached) {
    FakeClock clock;
    FakePlayTime time;
    time.limit = 0;
    family::DailyLimit limit(clock, time);
    Play(clock, limit, 600);
    EXPECT_FALSE(limit.Reached());
}

TEST(DailyLimit, PartsOfSecondsAddUp) {
    FakeClock clock;
    FakePlayTime time;
    family::DailyLimit limit(clock, time);
    for (int k = 0; k < 40; ++k) {
        clock.Pass(250ms);
        limit.Count();
    }
    EXPECT_EQ(time.played["2026-12-14"], 10);
}

TEST(DailyLimit, TimeAwayIsNotPlayed) {
    FakeClock clock;
    FakePlayTime time;
    family::DailyLimit limit(clock, time);
    // The computer slept for an hour between two counts: at most a minute of it counts.
    clock.Pass(1h);
    limit.Count();
    EXPECT_EQ(time.played["2026-12-14"], 60);
    // A pause (the picker, the window put away) drops the time since the last count.
    clock.Pass(30s);
    limit.Pause();
    clock.Pass(5s);
    limit.Count();
    EXPECT_EQ(time.played["2026-12-14"], 65);
}

TEST(DailyLimit, TwoWindowsOfOneChildAddUp) {
    FakeClock clock;
    FakePlayTime time;
    family::DailyLimit first(clock, time);
    family::DailyLimit second(clock, time);
    Play(clock, first, 5);
    clock.now -= 5min;  // the second window played the same five minutes
    Play(clock, second, 5);
    EXPECT_FALSE(first.Reached());
    Play(clock, first, 10);
    EXPECT_TRUE(first.Reached());
    EXPECT_TRUE(second.Reached());
}

TEST(DailyLimit, ANewDayOrTheGateLetsPlayGoOn) {
    FakeClock clock;
    FakePlayTime time;
    family::DailyLimit limit(clock, time);
    Play(clock, limit, 20);
    ASSERT_TRUE(limit.Reached());
    limit.GoOnToday();
    EXPECT_FALSE(limit.Reached());
    Play(clock, limit, 30);
    EXPECT_FALSE(limit.Reached());

    // The next morning the limit holds again, from nothing played.
    clock.today = "2026-12-15";
    EXPECT_FALSE(limit.Reached());
    Play(clock, limit, 20);
    EXPECT_TRUE(limit.Reached());
    EXPECT_EQ(time.played["2026-12-15"], 20 * 60);
}

TEST(DailyLimit, AWindowLeftOpenOvernightStartsTheDayAfresh) {
    FakeClock clock;
    FakePlayTime time;
    family::DailyLimit limit(clock, time);
    Play(clock, limit, 25);
    ASSERT_TRUE(limit.Reached());
    clock.today = "2026-12-15";
    EXPECT_FALSE(limit.Reached());
}

// Each child's limit and minutes are their own, and a limit a parent mistyped limits nothing.
TEST(ChildPlayTime, KeepsEachChildsLimitAndMinutesApart) {
    family_test::FakeChildren children;
    children.Add("小明", "dog");
    children.SetChoice(1, family::kDailyMinutes, "10");
    family::ChildPlayTime baby(children, 1);
    family::ChildPlayTime ming(children, 2);
    FakeClock clock;
    family::DailyLimit babyLimit(clock, baby);
    family::DailyLimit mingLimit(clock, ming);
    Play(clock, babyLimit, 10);
    EXPECT_TRUE(babyLimit.Reached());
    EXPECT_FALSE(mingLimit.Reached());
    babyLimit.GoOnToday();
    EXPECT_EQ(children.Choice(1, family::kGoOnDay), "2026-12-14");
    EXPECT_EQ(children.Choice(2, family::kGoOnDay), "");

    for (const char* kept : {"", "ten", "10x", "-5", "99999999999"}) {
        children.SetChoice(2, family::kDailyMinutes, kept);
        EXPECT_EQ(ming.LimitMinutes(), 0) << kept;
    }
}

}  // namespace
