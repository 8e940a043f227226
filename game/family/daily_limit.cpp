// Time is counted in whole seconds; what is left of a second is carried to the next count, so
// frequent counts neither lose nor gain time.
#include "game/family/daily_limit.h"

#include <charconv>
#include <ctime>

namespace family {

std::chrono::steady_clock::time_point SystemClock::Now() const {
    return std::chrono::steady_clock::now();
}

std::string SystemClock::Today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &local);
    return day;
}

int ChildPlayTime::LimitMinutes() const {
    const std::string kept = list_.Choice(child_, kDailyMinutes);
    int minutes = 0;
    const auto [end, error] = std::from_chars(kept.data(), kept.data() + kept.size(), minutes);
    // Anything but a plain number of minutes is no limit: a typo must not lock a child out.
    if (error != std::errc() || end != kept.data() + kept.size() || minutes < 0) return 0;
    return minutes;
}

std::int64_t ChildPlayTime::AddSeconds(const std::string& day, std::int64_t seconds) {
    return list_.AddPlayed(child_, day, seconds);
}

std::string ChildPlayTime::ExtendedDay() const { return list_.Choice(child_, kGoOnDay); }

void ChildPlayTime::SetExtendedDay(const std::string& day) {
    list_.SetChoice(child_, kGoOnDay, day);
}

DailyLimit::DailyLimit(const Clock& clock, PlayTime& time)
    : clock_(clock), time_(time), last_(clock.Now()) {}

void DailyLimit::Count() {
    const auto now = clock_.Now();
    const auto gap = now - last_;
    const auto counted = std::min<std::chrono::steady_clock::duration>(
        std::max<std::chrono::steady_clock::duration>(gap, {}), kMostBetweenCounts);
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(counted);
    // The part of a second not counted stays in the gap for next time; a capped gap starts anew.
    last_ = gap > kMostBetweenCounts ? now : last_ + whole;
    if (whole.count() > 0) time_.AddSeconds(clock_.Today(), whole.count());
}

void DailyLimit::Pause() { last_ = clock_.Now(); }

bool DailyLimit::Reached() {
    const int limit = time_.LimitMinutes();
    if (limit <= 0) return false;
    // Read afresh each time: other windows of the same child count into the same day.
    const std::string today = clock_.Today();
    if (time_.ExtendedDay() == today) return false;
    return time_.AddSeconds(today, 0) >= static_cast<std::int64_t>(limit) * 60;
}

void DailyLimit::GoOnToday() { time_.SetExtendedDay(clock_.Today()); }

}  // namespace family
