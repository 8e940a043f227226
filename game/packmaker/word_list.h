// A teacher's list of spelling words, read from free text and checked word by word.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace packmaker {

// A board has room for more, but a longer word no longer fits a child's reading of one row.
inline constexpr std::size_t kMaxWordLetters = 12;

// A word no level can be made for, and why, so the caller can say it in the user's language.
struct RefusedWord {
    enum class Reason {
        BadCharacter,  // holds a character no letter tile makes
        TooLong,       // more than kMaxWordLetters letters
    };
    std::string word;  // as given, in UTF-8
    Reason reason = Reason::BadCharacter;
    std::string character;  // BadCharacter: the first such character, in UTF-8
};

// The words of a list in which they stand one per line, or separated by blanks or commas, the
// full-width ones a Chinese keyboard types included.
std::vector<std::string> SplitWords(std::string_view text);

// The word in upper case, as a level stores it, or why no level can be made for it.
std::variant<std::string, RefusedWord> CheckWord(const std::string& word);

// Every word of the list in upper case, or the first word refused. The list may be empty.
std::variant<std::vector<std::string>, RefusedWord> ReadWordList(std::string_view text);

}  // namespace packmaker
