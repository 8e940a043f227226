// Reading a word list line by line: its number, its words at the separators, each word's meaning
// after it, and each word's letters checked.
#include "game/packmaker/word_list.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unordered_map>

#include "game/packmaker/list_text.h"
#include "level/word.h"

namespace packmaker {

namespace {

// What a Chinese input method types for a comma, an enumeration comma, a semicolon and a blank.
constexpr std::string_view kWideSeparators[] = {"，", "、", "；", "　"};
// What stands between a word and its meaning besides blanks: "apple：苹果", "cat - 猫".
constexpr std::string_view kMeaningMarks[] = {":", "：", "-", "=", "—"};
// What may close the number a line starts with: "1. cat", "2) dog", "3、fish".
constexpr std::string_view kNumberEnds[] = {".", ")", "、", "．", "）"};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

bool IsAsciiLetter(char c) { return level::LetterNumberOf(c) != 0; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the separator that starts text, or 0.
std::size_t SeparatorAt(std::string_view text) {
    if (text.empty()) return 0;
    if (IsBlank(text.front()) || text.front() == ',' || text.front() == ';') return 1;
    for (const std::string_view separator : kWideSeparators) {
        if (text.starts_with(separator)) return separator.size();
    }
    return 0;
}

// The length of the colon that starts text, or 0: it ends a word as a separator does.
std::size_t ColonAt(std::string_view text) {
    if (text.starts_with(":")) return 1;
    if (text.starts_with("：")) return std::string_view("：").size();
    return 0;
}

std::string_view SkipSeparators(std::string_view text) {
    while (const std::size_t length = SeparatorAt(text)) text.remove_prefix(length);
    return text;
}

// The bytes of the UTF-8 character that starts text; the lines read are well-formed.
std::string_view CharacterAt(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return text.substr(0, std::min(length, text.size()));
}

// A line's number, when it starts with one, taken off.
std::string_view WithoutNumber(std::string_view line) {
    std::size_t digits = 0;
    while (digits < line.size() && IsDigit(line[digits])) ++digits;
    if (digits == 0) return line;
    const std::string_view rest = line.substr(digits);
    for (const std::string_view end : kNumberEnds) {
        if (rest.starts_with(end)) return rest.substr(end.size());
    }
    if (!rest.empty() && IsBlank(rest.front())) return rest;
    return line;
}

// "n.", "adj.", "v.": the part of speech a printed list puts before the meaning.
bool IsPartOfSpeech(std::string_view token) {
    if (token.size() < 2 || token.size() > 5 || !token.ends_with('.')) return false;
    token.remove_suffix(1);
    return std::all_of(token.begin(), token.end(), IsAsciiLetter);
}

// The length of the comma that starts text, or 0: after one another word may follow a meaning.
std::size_t CommaAt(std::string_view text) {
    if (text.starts_with(",") || text.starts_with(";")) return 1;
    for (const std::string_view comma : {"，", "、", "；"}) {
        if (text.starts_with(comma)) return comma.size();
    }
    return 0;
}

// The meaning at the start of text: up to the end of the line, or to a comma after which another
// English word starts ("cat 猫，dog 狗"), which is left in rest. Marks and separators around the
// meaning are left out.
std::string_view MeaningAt(std::string_view text, std::string_view& rest) {
    for (bool marked = true; marked;) {
        text = SkipSeparators(text);
        marked = false;
        for (const std::string_view mark : kMeaningMarks) {
            if (text.starts_with(mark)) {
                text.remove_prefix(mark.size());
                marked = true;
            }
        }
    }
    rest = {};
    std::size_t end = 0;
    std::size_t kept = 0;  // the meaning's end without the separators that follow it
    while (end < text.size()) {
        if (CommaAt(text.substr(end)) > 0) {
            const std::string_view after = SkipSeparators(text.substr(end));
            if (!after.empty() && IsAsciiLetter(after.front())) {
                rest = after;
                break;
            }
            // Past the separators just skipped, so that a run of them is walked once, not once
            // for each comma in it.
            end = text.size() - after.size();
            continue;
        }
        const std::size_t separator = SeparatorAt(text.substr(end));
        end += separator > 0 ? separator : CharacterAt(text.substr(end)).size();
        if (separator == 0) kept = end;
    }
    return text.substr(0, kept);
}

// The word in upper case, or why no level can be made for it.
std::variant<std::string, RefusedWord> CheckWord(std::string_view word, int line) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (!IsAsciiLetter(word[i])) {
            return RefusedWord{std::string(word), RefusedWord::Reason::BadCharacter,
                               std::string(CharacterAt(word.substr(i))), line};
        }
    }
    if (word.size() > kMaxWordLetters) {
        return RefusedWord{std::string(word), RefusedWord::Reason::TooLong, {}, line};
    }
    if (word.size() == 1) {
        return RefusedWord{std::string(word), RefusedWord::Reason::OneLetter, {}, line};
    }
    return level::Uppered(word);
}

// The words of one line, or the first refused.
std::variant<std::vector<ListedWord>, RefusedWord> ReadLine(std::string_view line, int number) {
    std::vector<ListedWord> words;
    line = SkipSeparators(line);
    if (line.starts_with('#')) return words;
    line = SkipSeparators(WithoutNumber(line));
    while (!line.empty()) {
        std::size_t end = 0;
        while (end < line.size() && SeparatorAt(line.substr(end)) == 0 &&
               ColonAt(line.substr(end)) == 0) {
            end += CharacterAt(line.substr(end)).size();
        }
        const std::string_view token = line.substr(0, end);
        const bool startsMeaning =
            !words.empty() &&
            (token.empty() || !IsAsciiLetter(token.front()) || IsPartOfSpeech(token));
        if (startsMeaning) {
            std::string_view rest;
            const std::string_view meaning = MeaningAt(line, rest);
            if (words.back().meaning.empty()) words.back().meaning = meaning;
            line = rest;
            continue;
        }
        if (token.empty()) {  // a colon with no word before it
            line = SkipSeparators(line.substr(ColonAt(line)));
            continue;
        }
        std::variant<std::string, RefusedWord> checked = CheckWord(token, number);
        if (auto* refused = std::get_if<RefusedWord>(&checked)) return std::move(*refused);
        words.push_back({std::move(std::get<std::string>(checked)), std::string(token), {}});
        line = SkipSeparators(line.substr(end));
    }
    return words;
}

// The list's words, each once, in the order first given; looked up by word, so that a long list
// is read in time in proportion to its length.
class DistinctWords {
  public:
    // Adds word unless the list has it already; then the first meaning written for it is kept.
    // False when it would be a new word past kMaxListWords.
    bool Add(const ListedWord& word) {
        const auto [place, isNew] = index_.try_emplace(word.word, words_.size());
        if (isNew) {
            if (words_.size() == kMaxListWords) {
                index_.erase(place);
                return false;
            }
            words_.push_back(word);
        } else if (words_[place->second].meaning.empty()) {
            words_[place->second].meaning = word.meaning;
        }
        return true;
    }
    std::vector<ListedWord> Take() { return std::move(words_); }

  private:
    std::vector<ListedWord> words_;
    std::unordered_map<std::string, std::size_t> index_;
};

// A character written out as its number, as \x1B or \u{202E}.
std::string Escaped(char32_t c) {
    char escape[16];
    std::snprintf(escape, sizeof escape, c < 0x100 ? "\\x%02X" : "\\u{%04X}",
                  static_cast<unsigned>(c));
    return escape;
}

// Characters that act on the screen instead of showing: the C0 and C1 controls and DEL, and those
// that hide or reorder what follows (zero-width marks, bidirectional overrides and isolates, line
// and paragraph separators, the byte order mark).
bool ActsOnScreen(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

}  // namespace

std::variant<std::vector<ListedWord>, RefusedWord> ReadWordList(std::string_view bytes) {
    if (bytes.size() > kMaxListBytes) return RefusedWord{{}, RefusedWord::Reason::TooLarge, {}, 0};
    const ListLines lines = ListLinesOf(bytes);
    DistinctWords words;
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        auto read = ReadLine(lines.lines[i], number);
        if (auto* refused = std::get_if<RefusedWord>(&read)) return std::move(*refused);
        for (const ListedWord& word : std::get<std::vector<ListedWord>>(read)) {
            if (!words.Add(word)) {
                return RefusedWord{word.spelling, RefusedWord::Reason::TooManyWords, {}, number};
            }
        }
    }
    if (lines.badLine != 0) return RefusedWord{{}, RefusedWord::Reason::NotText, {}, lines.badLine};
    return words.Take();
}

std::string MeaningInList(std::string_view bytes, std::string_view word) {
    const std::string upper = level::Uppered(word);
    const ListLines lines = ListLinesOf(bytes.substr(0, kMaxListBytes));
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        const auto read = ReadLine(lines.lines[i], static_cast<int>(i) + 1);
        const auto* listed = std::get_if<std::vector<ListedWord>>(&read);
        if (listed == nullptr) continue;
        for (const ListedWord& w : *listed) {
            if (w.word == upper && !w.meaning.empty()) return w.meaning;
        }
    }
    return {};
}

std::string ShownWord(std::string_view word) {
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < word.size(); ++characters) {
        if (characters == kMaxShownCharacters) return shown + "…";
        const std::string_view character = CharacterAt(word.substr(i));
        i += character.size();
        if (!IsUtf8Text(character)) {
            // A stray byte of what is no text: each byte of it, escaped.
            for (const char byte : character) shown += Escaped(static_cast<unsigned char>(byte));
            continue;
        }
        char32_t c = static_cast<unsigned char>(character.front());
        if (character.size() > 1) {
            c &= 0x3F >> (character.size() - 1);
            for (const char next : character.substr(1)) c = c << 6 | (next & 0x3F);
        }
        shown += ActsOnScreen(c) ? Escaped(c) : std::string(character);
    }
    return shown;
}

std::string ListFileText(const std::vector<ListedWord>& words, std::string_view notes) {
    std::string text = "# 单词表：每行一个单词，后面可以写上中文意思。\n";
    text += notes;
    for (const ListedWord& word : words) {
        text += word.spelling;
        if (!word.meaning.empty()) text += " " + word.meaning;
        text += "\n";
    }
    return text;
}

std::vector<std::string> WordsOf(const std::vector<ListedWord>& words) {
    std::vector<std::string> upper;
    for (const ListedWord& word : words) upper.push_back(word.word);
    return upper;
}

}  // namespace packmaker
