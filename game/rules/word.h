// The two sides of the spelling check: the word asked for and the word the board's letters spell.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/rules/picture.h"
#include "level/board.h"

namespace rules {

// The stored word as the check compares it: A to Z lowered, every other byte as stored, so a word
// holding a byte no letter tile makes can never be spelled.
std::string TargetWord(std::string_view stored);

// The letters on cells 1..240, read row by row from the top left, as their tags. Cell is Picture
// or a byte holding one.
template <typename Cell>
std::string BoardWord(const Cell* cells) {
    std::string word;
    for (int c = 0; c < level::kCellCount; ++c) {
        const auto picture = static_cast<Picture>(cells[c]);
        if (IsLetter(picture)) word.push_back(level::LetterTag(LetterNumber(picture)));
    }
    return word;
}

// Whether the board's letters read exactly target, without building the board's word: the
// solver asks this of every position it meets.
template <typename Cell>
bool Spells(const Cell* cells, std::string_view target) {
    std::size_t read = 0;
    for (int c = 0; c < level::kCellCount; ++c) {
        const auto picture = static_cast<Picture>(cells[c]);
        if (!IsLetter(picture)) continue;
        if (read == target.size() || target[read] != level::LetterTag(LetterNumber(picture))) {
            return false;
        }
        ++read;
    }
    return read == target.size();
}

}  // namespace rules
