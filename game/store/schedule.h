// When each word a child has met comes back: worked out from the record of tries alone, so it
// needs no table of its own and can never disagree with the record.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/store/store.h"

namespace store {

// The time now; tests and the command line set their own.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::time_t Now() const = 0;
};

class SystemClock : public Clock {
  public:
    std::time_t Now() const override { return std::time(nullptr); }
};

// The local calendar day of a time, YYYY-MM-DD.
std::string LocalDay(std::time_t when);
// day (YYYY-MM-DD) moved by days; "" when day is no date.
std::string DayAfter(std::string_view day, int days);

// A win with no hint and no wrong check; every other try is a miss.
bool IsClean(const Try& attempt);

struct WordSchedule {
    std::string word;
    std::string due;       // YYYY-MM-DD; empty once learned
    int cleanDays = 0;     // days with a clean win, over all tries
    int cleanStreak = 0;   // days with a clean win since the last miss
    bool learned = false;  // clean on kLearnedAfterDays different days: it comes back no more
};

inline constexpr int kLearnedAfterDays = 3;

// Each word of tries (one child's, in any order), by word.
std::vector<WordSchedule> Schedule(std::vector<Try> tries);
// The words due on or before today, oldest due first.
std::vector<WordSchedule> DueOn(const std::vector<WordSchedule>& schedule, std::string_view today);

// The schedule of the child's words; nullopt when the record cannot be read.
std::optional<std::vector<WordSchedule>> ScheduleOf(Store& record, ChildId child);
// The child's words due today by clock; nullopt when the record cannot be read.
std::optional<std::vector<WordSchedule>> DueToday(Store& record, ChildId child, const Clock& clock);

}  // namespace store
