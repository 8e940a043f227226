// What a word means to a child who reads Chinese, and a picture of it: the table both programs
// show with a level's word when the teacher's list gives no meaning of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace level {

struct WordMeaning {
    std::string_view word;     // upper case, as a level stores it
    std::string_view meaning;  // Chinese, UTF-8
    std::string_view picture;  // one emoji, UTF-8; empty when none fits
};

// Every word of the table, in no particular order.
std::span<const WordMeaning> WordMeanings();

// The entry for a word in any case; nothing for a word the table does not hold.
std::optional<WordMeaning> FindWordMeaning(std::string_view word);

}  // namespace level
