// Whether the letters can still be brought into the word's order at all, however the man plays.
#pragma once

#include <cstdint>
#include <string>

namespace solver::detail {

// board: picture bytes of cells 1..240; man: his cell; word: lower-case, letter for letter the
// board's letters. True only when no play can ever spell the word; false says nothing either way.
bool DeadEnd(const std::uint8_t* board, int man, const std::string& word);

}  // namespace solver::detail
