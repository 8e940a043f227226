// A teacher's list of spelling words, read from free text and checked word by word: the one
// reader of the list the dialog takes, the list file a pack keeps and the game reads meanings from.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace packmaker {

// A board has room for more, but a longer word no longer fits a child's reading of one row.
inline constexpr std::size_t kMaxWordLetters = 12;

// The list a pack folder keeps beside its levels, one word a line with its meaning.
inline constexpr char kListFileName[] = "words.txt";

// A week's list is a page: a list many times larger is something else given by mistake, and a
// pack of more words than this would take the pack maker hours.
inline constexpr std::size_t kMaxListBytes = 1 << 20;
inline constexpr std::size_t kMaxListWords = 10000;

// The most of a refused word a message shows: any word fits, a page of something else does not.
inline constexpr std::size_t kMaxShownCharacters = 40;

// A word of the list, in the teacher's order.
struct ListedWord {
    std::string word;      // upper case, as a level stores it
    std::string spelling;  // as the teacher wrote it
    std::string meaning;   // what followed it on its line ("猫"), UTF-8; empty when none
    bool operator==(const ListedWord&) const = default;
};

// A word no level can be made for, or a line that is no text, and why, so the caller can say it
// in the user's language.
struct RefusedWord {
    enum class Reason {
        BadCharacter,  // holds a character no letter tile makes
        TooLong,       // more than kMaxWordLetters letters
        OneLetter,     // a single tile is no puzzle
        NotText,       // the line is neither UTF-8 nor UTF-16 with a byte order mark
        TooManyWords,  // the word would be one more than kMaxListWords different words
        TooLarge,      // the whole list is more than kMaxListBytes bytes; line is 0
    };
    std::string word;  // as given, in UTF-8; empty for NotText and TooLarge
    Reason reason = Reason::BadCharacter;
    std::string character;  // BadCharacter: the first such character, in UTF-8
    int line = 0;           // from 1
};

// The list's words in its order, a word given again only once (with the first meaning written for
// it), or the first word or line refused. A list holds words one a line or separated by blanks or
// commas, the full-width ones a Chinese keyboard types included; a line may start with a number
// ("1. cat", "2) dog") and give the meaning after its word ("cat 猫", "apple：苹果", "cat n. 猫");
// lines starting with '#' are notes. It is UTF-8, with or without a byte order mark, or UTF-16
// with one. The list may be empty. It takes time in proportion to the list's length.
std::variant<std::vector<ListedWord>, RefusedWord> ReadWordList(std::string_view bytes);

// A refused word or character as a message shows it, in a terminal or a window: each character
// that controls or reorders text written as \xNN or \u{NNNN}, so that none acts on the screen
// it is shown on, and past kMaxShownCharacters characters cut, with "…" after.
std::string ShownWord(std::string_view word);

// The list's words as ReadWordList reads them, but past any line it refuses, so that one bad line
// hides no other word: what a list being typed holds so far.
std::vector<ListedWord> ReadableWords(std::string_view bytes);

// The meaning ReadableWords gives word (any case); empty when it gives none.
std::string MeaningInList(std::string_view bytes, std::string_view word);

// Why a meaning cannot be put into a list.
enum class MeaningRefused {
    ListNotText,  // a line of it is no text: written again, it would be lost
    NotReadBack,  // the list would not give it back as typed (a comma, then an English word)
};

// The list with `meaning` (blanks around it aside) as what word (any case) means, wherever the
// list holds it, and every other line, note, line end and byte order mark as the teacher wrote
// them; a list without the word gains its line at the end. No meaning takes the word's away. A
// UTF-16 list comes back as UTF-8.
std::variant<std::string, MeaningRefused> ListWithMeaning(std::string_view bytes,
                                                          std::string_view word,
                                                          std::string_view meaning);

// The list file's text for words: a note saying what it is, then `notes` (lines starting with '#'),
// then one word a line, its meaning after a blank. ReadWordList gives back the same words.
std::string ListFileText(const std::vector<ListedWord>& words, std::string_view notes = {});

// The upper-case words alone, as the pack maker takes them.
std::vector<std::string> WordsOf(const std::vector<ListedWord>& words);

}  // namespace packmaker
