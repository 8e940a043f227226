// Which letter tiles a level lacks for its word, and which it has too many of.
#pragma once

#include <string>

#include "level/level.h"

namespace solver {

struct LetterMismatch {
    // Upper case, in alphabetical order, a letter once for each tile: "AT", "Q".
    std::string missing;
    std::string extra;
};

// Compares the word's letters, as the spelling check reads them, with the letter tiles on the
// board, wherever they lie. Both empty when they are the same letters; characters of the word
// that no tile can make are left out.
LetterMismatch CompareLetters(const level::Level& level);

}  // namespace solver
