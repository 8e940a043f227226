// The review pack: made from the schedule by the same level maker as every other pack, so a
// word reviewed is a new puzzle and never the board the child already knows.
#include "game/session/review_pack.h"

#include <algorithm>

#include "game/packmaker/level_maker.h"
#include "game/packmaker/pack_maker.h"
#include "game/packmaker/pack_writer.h"

namespace session {

namespace {

// Both names each day's folder and marks which folders WriteReview may remove as another day's
// review.
constexpr char kReviewPrefix[] = "今日复习 ";

packmaker::Difficulty DifficultyAfter(int cleanStreak) {
    // Capped at 2: no clean win gives Easy, one gives Medium, and two or more give Hard.
    switch (std::min(cleanStreak, 2)) {
        case 0: return packmaker::Difficulty::Easy;
        case 1: return packmaker::Difficulty::Medium;
        default: return packmaker::Difficulty::Hard;
    }
}

}  // namespace

std::vector<ReviewWord> ReviewWords(const std::vector<store::WordSchedule>& due) {
    std::vector<ReviewWord> words;
    for (const store::WordSchedule& word : due) {
        if (words.size() == kReviewWords) break;
        words.push_back({word.word, DifficultyAfter(word.cleanStreak)});
    }
    return words;
}

std::vector<packmaker::PackLevel> MakeReviewLevels(const std::vector<ReviewWord>& words,
                                                   std::uint64_t seed,
                                                   const std::atomic<bool>* cancel) {
    std::vector<packmaker::PackLevel> levels;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Cancelling discards the levels already made, so a cancelled run never yields a partial
        // review.
        if (cancel != nullptr && cancel->load()) return {};
        // seed + i gives each word its own seed.
        auto made = packmaker::MakeLevel(words[i].word, words[i].difficulty, seed + i, cancel);
        if (!made) continue;
        // Numbered by levels.size() + 1, so a skipped word leaves no gap: with only the first and
        // third words made, their files take 1 and 2.
        levels.push_back({packmaker::LevelFileName(levels.size() + 1, kReviewWords, words[i].word),
                          std::move(made->level), made->moves});
    }
    return levels;
}

std::filesystem::path ReviewFolder(const std::filesystem::path& childFolder,
                                   const std::string& day) {
    return childFolder / (kReviewPrefix + day);
}

std::error_code WriteReview(const std::filesystem::path& childFolder, const std::string& day,
                            const std::vector<packmaker::PackLevel>& levels) {
    std::error_code error;
    std::filesystem::create_directories(childFolder, error);
    if (error) return error;
    const std::filesystem::path today = ReviewFolder(childFolder, day);
    // The error-code iterator stops instead of throwing; failures removing an old folder are
    // ignored, but a failure listing the folder is returned once the loop ends.
    for (const auto& entry : std::filesystem::directory_iterator(childFolder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kReviewPrefix, 0) == 0 && entry.path() != today) {
            std::error_code ignored;  // an old review left behind is only clutter
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }
    if (error) return error;
    // An existing folder for the day is kept untouched and counts as success, which is why
    // MakeReview can pass no levels when the day's review is already on disk.
    if (std::filesystem::exists(today, error)) return {};
    return packmaker::WritePack(today, levels);
}

}  // namespace session
