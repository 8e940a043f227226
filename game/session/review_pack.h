// 今日复习: the words due today made into a pack of new puzzles for one child, easy after a miss
// and a step harder after each clean win, kept whole in the child's own folder for the day.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "game/packmaker/difficulty.h"
#include "game/packmaker/pack_maker.h"
#include "game/store/schedule.h"

namespace session {

// A review is short enough for one sitting.
inline constexpr std::size_t kReviewWords = 10;

struct ReviewWord {
    std::string word;
    packmaker::Difficulty difficulty = packmaker::Difficulty::Easy;
};

// The first kReviewWords of due (oldest due first), each at the difficulty its record earns.
std::vector<ReviewWord> ReviewWords(const std::vector<store::WordSchedule>& due);

// A level for each word, proven winnable by the pack maker; a word no board was found for is left
// out rather than holding up the rest. The seed varies the boards from day to day.
std::vector<packmaker::PackLevel> MakeReviewLevels(const std::vector<ReviewWord>& words,
                                                   std::uint64_t seed,
                                                   const std::atomic<bool>* cancel = nullptr);

// Where day's review (YYYY-MM-DD) lives inside the child's folder.
std::filesystem::path ReviewFolder(const std::filesystem::path& childFolder,
                                   const std::string& day);

// Writes levels whole as day's review and removes the reviews of other days, which are no longer
// due as they were. A review already written for day is kept as it is.
std::error_code WriteReview(const std::filesystem::path& childFolder, const std::string& day,
                            const std::vector<packmaker::PackLevel>& levels);

}  // namespace session
