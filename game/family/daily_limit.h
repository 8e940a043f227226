// 每天最多 N 分钟: the time a child has played today, counted across runs and windows, against the
// limit a parent set for that child. The clock comes in through an interface, so days can be
// made to pass in a test.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "game/family/children.h"

namespace family {

class Clock {
  public:
    virtual ~Clock() = default;
    // Any steady count of time; only differences between two readings are used.
    virtual std::chrono::steady_clock::time_point Now() const = 0;
    // The local calendar day, "2026-12-14": a new day starts at midnight where the child is.
    virtual std::string Today() const = 0;
};

class SystemClock : public Clock {
  public:
    std::chrono::steady_clock::time_point Now() const override;
    std::string Today() const override;
};

// Where the limit and the time played are kept for one child.
class PlayTime {
  public:
    virtual ~PlayTime() = default;
    // The limit in minutes; 0 when there is none.
    virtual int LimitMinutes() const = 0;
    // Adds seconds to the time played on day and returns the day's total, in one step, so that
    // two windows counting at once add up rather than overwrite each other.
    virtual std::int64_t AddSeconds(const std::string& day, std::int64_t seconds) = 0;
    // The day a grown-up let play go on past the limit, or "" when none did.
    virtual std::string ExtendedDay() const = 0;
    virtual void SetExtendedDay(const std::string& day) = 0;
};

// One child's limit and time, as the list of children keeps them.
class ChildPlayTime : public PlayTime {
  public:
    ChildPlayTime(ChildList& list, std::int64_t child) : list_(list), child_(child) {}
    int LimitMinutes() const override;
    std::int64_t AddSeconds(const std::string& day, std::int64_t seconds) override;
    std::string ExtendedDay() const override;
    void SetExtendedDay(const std::string& day) override;

  private:
    ChildList& list_;
    std::int64_t child_;
};

class DailyLimit {
  public:
    // Counts from now on.
    DailyLimit(const Clock& clock, PlayTime& time);

    // Adds the time since the last count, while the child was playing. A long gap (the computer
    // asleep, the window hidden) counts as kMostBetweenCounts at most: the window counts far more
    // often than that while it is in use.
    void Count();
    // The time is not counted from the last count to now: the window was away or not in play.
    void Pause();
    // Whether the limit is reached for today: the card shows and moves stop. A new day, or a
    // grown-up passing the gate (GoOnToday), ends it.
    bool Reached();
    void GoOnToday();

    static constexpr std::chrono::seconds kMostBetweenCounts{60};

  private:
    const Clock& clock_;
    PlayTime& time_;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace family
