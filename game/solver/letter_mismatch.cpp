// Counting letters on both sides of the spelling check.
#include "game/solver/letter_mismatch.h"

#include <algorithm>
#include <array>

#include "game/rules/word.h"
#include "game/solver/play.h"
#include "level/word.h"

namespace solver {

namespace detail {

std::array<int, level::kLetterCount + 1> LettersWanted(const Snapshot& board,
                                                       std::string_view target) {
    std::array<int, level::kLetterCount + 1> wanted{};
    for (const char c : target) {
        if (level::IsLowerLetter(c)) ++wanted[level::LetterNumberOf(c)];
    }
    // The snapshot's board is indexed by cell number, 1 to kCellCount, so the loop starts at 1
    // rather than 0.
    for (int c = 1; c <= level::kCellCount; ++c) {
        if (rules::IsLetter(board.board[c])) --wanted[rules::LetterNumber(board.board[c])];
    }
    return wanted;
}

}  // namespace detail

LetterMismatch CompareLetters(const level::Level& level) {
    // The board is counted as the game state loads it and the word as the rules' TargetWord gives
    // it, so both sides are what the spelling check sees.
    const std::array<int, level::kLetterCount + 1> wanted =
        detail::LettersWanted(detail::Loaded(level), rules::TargetWord(level.word));
    LetterMismatch mismatch;
    for (int k = 1; k <= level::kLetterCount; ++k) {
        const char letter = level::UpperLetterOf(k);
        // A count of 2 adds the letter twice to missing and nothing to extra, a count of -1 adds
        // it once to extra, and zero adds it to neither.
        mismatch.missing.append(static_cast<std::size_t>(std::max(wanted[k], 0)), letter);
        mismatch.extra.append(static_cast<std::size_t>(std::max(-wanted[k], 0)), letter);
    }
    return mismatch;
}

}  // namespace solver
