// Finding the letters of a stored board quickly: the search reads them several times from every
// position it meets, and most cells hold none.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "game/rules/picture.h"
#include "level/board.h"

namespace solver::detail {

// Calls visit(index, picture) for each letter on the board (picture bytes of cells 1..240, cell
// index + 1), in reading order. Eight cells at a time: adding this lifts exactly the letter
// pictures to 128 and over, without a carry from one byte into the next.
template <typename Visit>
void ForEachLetter(const std::uint8_t* board, Visit visit) {
    static_assert(level::kCellCount % 8 == 0 && std::endian::native == std::endian::little);
    static_assert(rules::kPictureCount <= 128);
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kLift = (128 - static_cast<int>(rules::Picture::LetterA)) * kOnes;
    for (int i = 0; i < level::kCellCount; i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, board + i, 8);
        for (std::uint64_t letters = (eight + kLift) & (0x80 * kOnes); letters != 0;
             letters &= letters - 1) {
            const int at = i + std::countr_zero(letters) / 8;
            visit(at, static_cast<rules::Picture>(board[at]));
        }
    }
}

}  // namespace solver::detail
