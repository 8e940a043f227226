// Counting letters on both sides of the spelling check.
#include "game/solver/letter_mismatch.h"

#include <algorithm>
#include <array>

#include "game/rules/word.h"
#include "game/solver/play.h"

namespace solver {

LetterMismatch CompareLetters(const level::Level& level) {
    // How many more tiles of each letter the word needs than the board has.
    std::array<int, level::kLetterCount + 1> wanted{};
    for (const char c : rules::TargetWord(level.word)) {
        if (c >= 'a' && c <= 'z') ++wanted[c - 'a' + 1];
    }
    const detail::Snapshot start = detail::Loaded(level);
    for (int c = 1; c <= level::kCellCount; ++c) {
        if (rules::IsLetter(start.board[c])) --wanted[rules::LetterNumber(start.board[c])];
    }
    LetterMismatch mismatch;
    for (int k = 1; k <= level::kLetterCount; ++k) {
        const char letter = static_cast<char>('A' + k - 1);
        mismatch.missing.append(static_cast<std::size_t>(std::max(wanted[k], 0)), letter);
        mismatch.extra.append(static_cast<std::size_t>(std::max(-wanted[k], 0)), letter);
    }
    return mismatch;
}

}  // namespace solver
