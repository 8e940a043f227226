// The spacing of reviews: a miss brings the word back the next day; each day won cleanly since
// then pushes it further out, until it has been won cleanly on enough days to be learned.
#include "game/store/schedule.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>

namespace store {

namespace {

// Days until the word is due again after its first, second and later clean days in a row.
constexpr std::array kSpacing = {3, 7, 14};

std::string_view DayOf(const Try& attempt) { return std::string_view(attempt.time).substr(0, 10); }

std::optional<std::chrono::year_month_day> ParseDay(std::string_view day) {
    int year = 0;
    unsigned month = 0, date = 0;
    const std::string text(day);
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u", &year, &month, &date) != 3)
        return std::nullopt;
    const std::chrono::year_month_day parsed{std::chrono::year(year), std::chrono::month(month),
                                             std::chrono::day(date)};
    if (!parsed.ok()) return std::nullopt;
    return parsed;
}

}  // namespace

std::string LocalDay(std::time_t when) { return LocalTime(when).substr(0, 10); }

std::string DayAfter(std::string_view day, int days) {
    const auto parsed = ParseDay(day);
    if (!parsed) return "";
    const std::chrono::year_month_day moved{std::chrono::sys_days(*parsed) +
                                            std::chrono::days(days)};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(moved.year()),
                  static_cast<unsigned>(moved.month()), static_cast<unsigned>(moved.day()));
    return text;
}

bool IsClean(const Try& attempt) {
    return attempt.result == Result::Won && attempt.hints == 0 && attempt.wrongChecks == 0;
}

std::vector<WordSchedule> Schedule(std::vector<Try> tries) {
    std::stable_sort(tries.begin(), tries.end(),
                     [](const Try& a, const Try& b) { return a.time < b.time; });
    struct State {
        WordSchedule schedule;
        std::string lastCleanDay;   // the last day that counted towards cleanDays
        std::string lastStreakDay;  // the last day that counted towards cleanStreak
    };
    std::map<std::string, State> words;
    for (const Try& attempt : tries) {
        if (attempt.word.empty()) continue;
        State& state = words[attempt.word];
        WordSchedule& word = state.schedule;
        word.word = attempt.word;
        if (word.learned) continue;
        const std::string day(DayOf(attempt));
        if (!IsClean(attempt)) {
            word.cleanStreak = 0;
            state.lastStreakDay.clear();
            word.due = DayAfter(day, 1);
            continue;
        }
        // A second clean win on the same day shows nothing the first did not.
        if (day != state.lastCleanDay) {
            ++word.cleanDays;
            state.lastCleanDay = day;
        }
        if (day != state.lastStreakDay) {
            ++word.cleanStreak;
            state.lastStreakDay = day;
        }
        if (word.cleanDays >= kLearnedAfterDays) {
            word.learned = true;
            word.due.clear();
            continue;
        }
        const std::size_t step =
            std::min<std::size_t>(static_cast<std::size_t>(word.cleanStreak), kSpacing.size()) - 1;
        word.due = DayAfter(day, kSpacing[step]);
    }
    std::vector<WordSchedule> schedule;
    for (auto& [word, state] : words) schedule.push_back(std::move(state.schedule));
    return schedule;
}

std::vector<WordSchedule> DueOn(const std::vector<WordSchedule>& schedule, std::string_view today) {
    std::vector<WordSchedule> due;
    for (const WordSchedule& word : schedule) {
        if (!word.learned && !word.due.empty() && word.due <= today) due.push_back(word);
    }
    // By word within a day, so the list reads the same on every run.
    std::stable_sort(due.begin(), due.end(),
                     [](const WordSchedule& a, const WordSchedule& b) { return a.due < b.due; });
    return due;
}

std::optional<std::vector<WordSchedule>> ScheduleOf(Store& record, ChildId child) {
    const auto rows = record.Tries(child);
    if (!rows) return std::nullopt;
    std::vector<Try> tries;
    tries.reserve(rows->size());
    for (const TryRow& row : *rows) tries.push_back(row.attempt);
    return Schedule(std::move(tries));
}

std::optional<std::vector<WordSchedule>> DueToday(Store& record, ChildId child,
                                                  const Clock& clock) {
    const auto schedule = ScheduleOf(record, child);
    if (!schedule) return std::nullopt;
    return DueOn(*schedule, LocalDay(clock.Now()));
}

}  // namespace store
