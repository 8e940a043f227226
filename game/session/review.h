// Whether 今日复习 is offered to a child, what the offer says, and where the child's review is
// made: the window only draws the offer and runs MakeReview off its own thread.
#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/session/review_pack.h"
#include "game/store/schedule.h"
#include "game/store/store.h"

namespace session {

// The child's own folder inside the game's data folder; nothing else of another child's is in it.
std::filesystem::path ChildFolder(const std::filesystem::path& dataFolder, store::ChildId child);
// Where the child's reviews are written: one folder a day, which the map lists as a pack.
std::filesystem::path ReviewHome(const std::filesystem::path& dataFolder, store::ChildId child);

// Today's review for one child, decided before it is made.
struct ReviewPlan {
    store::ChildId child = store::kFirstChild;
    std::string day;  // YYYY-MM-DD, local
    std::vector<ReviewWord> words;
    std::filesystem::path home;  // ReviewHome of the child
};

// The plan when words are due for child today; nothing when none is or the record cannot be read.
std::optional<ReviewPlan> PlanReview(store::Store& record, store::ChildId child,
                                     const store::Clock& clock,
                                     const std::filesystem::path& dataFolder);

// A review made and on disk, as offered to its child.
struct Review {
    store::ChildId child = store::kFirstChild;
    std::filesystem::path folder;
    int words = 0;  // levels in it

    // What the welcome and the map offer: 今日复习 (N 个单词).
    std::string offer() const;
};

// Makes the plan's levels and writes them whole; runs on any thread. The day's review, or nothing
// when cancelled, when no level could be made or when it could not be written.
std::optional<Review> MakeReview(const ReviewPlan& plan, const std::atomic<bool>* cancel = nullptr);

}  // namespace session
