// The search's sense of direction: letters out of order, and how far away the man is.
#include "game/solver/estimate.h"

#include <algorithm>
#include <cstdlib>

#include "game/rules/picture.h"
#include "game/solver/letters.h"
#include "level/board.h"
#include "level/word.h"

namespace solver::detail {

namespace {

// Long words are rare and the work is quadratic in them, so these stay on the stack.
constexpr int kMaxLetters = 64;

}  // namespace

Estimator::Estimator(const std::string& word) : word_(word) {
    for (int i = 0; i < static_cast<int>(word.size()); ++i)
        places_[level::LetterNumberOf(word[i])].push_back(i);
}

Estimator::Estimate Estimator::operator()(const std::uint8_t* board, int man) const {
    Estimate estimate;
    const int n = static_cast<int>(word_.size());
    if (n == 0 || n > kMaxLetters) return estimate;

    // Equal letters are interchangeable; giving the k-th one read the k-th place in the word
    // keeps as many of them in order as any other choice would.
    int target[kMaxLetters];
    int cellOf[kMaxLetters];
    int seen[27] = {};
    int count = 0;
    ForEachLetter(board, [&](int index, rules::Picture picture) {
        if (count == n) return;
        const int letter = rules::LetterNumber(picture);
        target[count] = places_[letter][seen[letter]++];
        cellOf[count] = index + 1;
        ++count;
    });

    // Letters never pass one another within the bottom row and are never lifted out of it, and
    // that row is read last: what it holds now must stand in the word in this order.
    std::size_t matched = 0;
    for (int i = 0; i < count; ++i) {
        if (level::RowOf(cellOf[i]) != level::kRows - 1) continue;
        const char letter = word_[target[i]];
        while (matched < word_.size() && word_[matched] != letter) ++matched;
        if (matched == word_.size()) {
            estimate.hopeless = true;
            return estimate;
        }
        ++matched;
    }

    // Longest runs in the word's order ending at and starting from each letter read.
    int ending[kMaxLetters];
    int starting[kMaxLetters];
    int longest = 0;
    for (int i = 0; i < count; ++i) {
        ending[i] = 1;
        for (int j = 0; j < i; ++j) {
            if (target[j] < target[i]) ending[i] = std::max(ending[i], ending[j] + 1);
        }
        longest = std::max(longest, ending[i]);
    }
    for (int i = count - 1; i >= 0; --i) {
        starting[i] = 1;
        for (int j = i + 1; j < count; ++j) {
            if (target[i] < target[j]) starting[i] = std::max(starting[i], starting[j] + 1);
        }
    }
    estimate.disorder = count - longest;
    if (estimate.disorder == 0) return estimate;

    // Letters never rise, so each must end no higher than the letter before it in the word, and
    // right of it when in the same row. Read in the word's order, the place the one before ends
    // in tells the least fall each needs; a letter that would land left of it falls a row more.
    int at[kMaxLetters];
    for (int i = 0; i < count; ++i) at[target[i]] = i;
    bool mustMove[kMaxLetters] = {};
    int lastRow = -1;
    int lastColumn = -1;
    for (int t = 0; t < count; ++t) {
        const int row = level::RowOf(cellOf[at[t]]);
        const int column = level::ColumnOf(cellOf[at[t]]);
        int endRow = std::max(row, lastRow);
        if (endRow == lastRow && column < lastColumn) {
            if (endRow + 1 < level::kRows) {
                ++endRow;
            } else {
                // Only a push along the bottom row can set this right.
                ++estimate.crossings;
                mustMove[at[t]] = true;
            }
        }
        estimate.fall += endRow - row;
        mustMove[at[t]] = mustMove[at[t]] || endRow > row;
        lastRow = endRow;
        lastColumn = column;
    }

    // A letter that every longest run holds can stay; any other one may be the one to move. A
    // letter is in every longest run when it is in one and nothing else takes its step in one.
    int onStep[kMaxLetters + 1] = {};
    for (int i = 0; i < count; ++i) {
        if (ending[i] + starting[i] - 1 == longest) ++onStep[ending[i]];
    }
    const int manRow = level::RowOf(man);
    const int manColumn = level::ColumnOf(man);
    // The man heads for a letter that must move and that some longest run leaves out, or failing
    // such a letter, one of either kind.
    bool wanted[kMaxLetters];
    bool anyWanted = false;
    for (int i = 0; i < count; ++i) {
        const bool inEveryRun = ending[i] + starting[i] - 1 == longest && onStep[ending[i]] == 1;
        wanted[i] = mustMove[i] && !inEveryRun;
        anyWanted = anyWanted || wanted[i];
    }
    if (!anyWanted) {
        for (int i = 0; i < count; ++i) {
            const bool inEveryRun =
                ending[i] + starting[i] - 1 == longest && onStep[ending[i]] == 1;
            wanted[i] = mustMove[i] || !inEveryRun;
        }
    }
    int nearest = level::kRows + level::kColumns;
    for (int i = 0; i < count; ++i) {
        if (!wanted[i]) continue;
        const int steps = std::abs(level::RowOf(cellOf[i]) - manRow) +
                          std::abs(level::ColumnOf(cellOf[i]) - manColumn);
        nearest = std::min(nearest, steps);
    }
    estimate.distance = nearest;
    return estimate;
}

}  // namespace solver::detail
