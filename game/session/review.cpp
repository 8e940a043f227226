// Today's review decided from the schedule and made where only its child's map looks.
#include "game/session/review.h"

#include <cstdint>
#include <string>

#include "level/level_pack.h"

namespace session {

std::filesystem::path ChildFolder(const std::filesystem::path& dataFolder, store::ChildId child) {
    return dataFolder / "children" / std::to_string(child);
}

std::filesystem::path ReviewHome(const std::filesystem::path& dataFolder, store::ChildId child) {
    return ChildFolder(dataFolder, child) / "review";
}

std::optional<ReviewPlan> PlanReview(store::Store& record, store::ChildId child,
                                     const store::Clock& clock,
                                     const std::filesystem::path& dataFolder) {
    const std::optional<std::vector<store::WordSchedule>> due =
        store::DueToday(record, child, clock);
    if (!due || due->empty()) return std::nullopt;
    return ReviewPlan{child, store::LocalDay(clock.Now()), ReviewWords(*due),
                      ReviewHome(dataFolder, child)};
}

std::optional<Review> MakeReview(const ReviewPlan& plan, const std::atomic<bool>* cancel) {
    const std::filesystem::path folder = ReviewFolder(plan.home, plan.day);
    std::vector<packmaker::PackLevel> levels;
    // Made once a day: a review the child is half way through keeps its boards.
    if (level::LevelsIn(folder).empty()) {
        // The day as a number, so each day's boards differ and one day's are made the same again.
        std::uint64_t seed = 0;
        for (char digit : plan.day) {
            if (digit >= '0' && digit <= '9') seed = seed * 10 + static_cast<unsigned>(digit - '0');
        }
        levels = MakeReviewLevels(plan.words, seed + plan.child, cancel);
        if (levels.empty() || (cancel != nullptr && cancel->load())) return std::nullopt;
    }
    if (WriteReview(plan.home, plan.day, levels)) return std::nullopt;
    const std::size_t made = level::LevelsIn(folder).size();
    if (made == 0) return std::nullopt;
    return Review{plan.child, folder, static_cast<int>(made)};
}

std::string Review::offer() const { return "今日复习 (" + std::to_string(words) + " 个单词)"; }

}  // namespace session
