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

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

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

// A word of a line, with where it and its meaning lie in the line, so the meaning can be changed
// in place.
struct WordInLine {
    ListedWord listed;
    std::size_t end = 0;           // just past the word
    std::size_t meaningBegin = 0;  // the meaning's bytes; empty when it has none
    std::size_t meaningEnd = 0;
};

// The words of one line, or the first refused.
std::variant<std::vector<WordInLine>, RefusedWord> ReadLine(const std::string_view whole,
                                                            int number) {
    std::vector<WordInLine> words;
    const auto at = [&](std::string_view part) {
        return static_cast<std::size_t>(part.data() - whole.data());
    };
    std::string_view line = SkipSeparators(whole);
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
            WordInLine& last = words.back();
            if (last.listed.meaning.empty() && !meaning.empty()) {
                last.listed.meaning = meaning;
                last.meaningBegin = at(meaning);
                last.meaningEnd = last.meaningBegin + meaning.size();
            }
            line = rest;
            continue;
        }
        if (token.empty()) {  // a colon with no word before it
            line = SkipSeparators(line.substr(ColonAt(line)));
            continue;
        }
        std::variant<std::string, RefusedWord> checked = CheckWord(token, number);
        if (auto* refused = std::get_if<RefusedWord>(&checked)) return std::move(*refused);
        words.push_back({{std::move(std::get<std::string>(checked)), std::string(token), {}},
                         at(token) + token.size()});
        line = SkipSeparators(line.substr(end));
    }
    return words;
}

// The meaning without the blanks and commas around it, which a list never gives back.
std::string_view Trimmed(std::string_view meaning) {
    meaning = SkipSeparators(meaning);
    while (!meaning.empty()) {
        std::size_t last = meaning.size() - 1;
        while (last > 0 && (static_cast<unsigned char>(meaning[last]) & 0xC0) == 0x80) --last;
        if (SeparatorAt(meaning.substr(last)) == 0) break;
        meaning.remove_suffix(meaning.size() - last);
    }
    return meaning;
}

bool HoldsMark(std::string_view text) {
    return std::any_of(std::begin(kMeaningMarks), std::end(kMeaningMarks),
                       [&](std::string_view mark) { return text.find(mark) != text.npos; });
}

// Whether the meaning is read as one after a blank: a letter would start another word, and a
// mark would be taken for the one between word and meaning.
bool ReadsAfterBlank(std::string_view meaning) {
    return !IsAsciiLetter(meaning.front()) && !HoldsMark(CharacterAt(meaning));
}

// What goes right after a word to give it meaning: a blank, or a colon when it would not read
// after one; and a comma after it when another word follows on the line, which would otherwise be
// read as part of the meaning. The meaning is not empty.
std::string MeaningAfterWord(std::string_view meaning, bool wordFollows) {
    std::string after = (ReadsAfterBlank(meaning) ? " " : "：") + std::string(meaning);
    if (wordFollows) after += ",";
    return after;
}

// The line with `meaning` as the meaning of the word w of it; none takes the old one away.
std::string WithMeaningOf(std::string_view line, const WordInLine& w, std::string_view meaning) {
    const std::string_view before = line.substr(0, w.end);
    if (w.meaningBegin < w.meaningEnd) {
        const std::string_view after = line.substr(w.meaningEnd);
        if (meaning.empty()) return std::string(before) + std::string(after);
        // In place, with the marks the teacher put before it, when the new one reads after them.
        const std::string_view gap = line.substr(w.end, w.meaningBegin - w.end);
        if (HoldsMark(gap) || ReadsAfterBlank(meaning)) {
            return std::string(line.substr(0, w.meaningBegin)) + std::string(meaning) +
                   std::string(after);
        }
        return std::string(before) + MeaningAfterWord(meaning, false) + std::string(after);
    }
    if (meaning.empty()) return std::string(line);
    const std::string_view after = line.substr(w.end);
    std::string_view next = after;
    while (!next.empty() && IsBlank(next.front())) next.remove_prefix(1);
    const bool wordFollows = !SkipSeparators(next).empty() && CommaAt(next) == 0;
    return std::string(before) + MeaningAfterWord(meaning, wordFollows) + std::string(after);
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
        for (const WordInLine& word : std::get<std::vector<WordInLine>>(read)) {
            if (!words.Add(word.listed)) {
                return RefusedWord{
                    word.listed.spelling, RefusedWord::Reason::TooManyWords, {}, number};
            }
        }
    }
    if (lines.badLine != 0) return RefusedWord{{}, RefusedWord::Reason::NotText, {}, lines.badLine};
    return words.Take();
}

std::vector<ListedWord> ReadableWords(std::string_view bytes) {
    const ListLines lines = ListLinesOf(bytes.substr(0, kMaxListBytes));
    DistinctWords words;
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        auto read = ReadLine(lines.lines[i], static_cast<int>(i) + 1);
        if (auto* listed = std::get_if<std::vector<WordInLine>>(&read)) {
            for (const WordInLine& w : *listed) words.Add(w.listed);
        }
    }
    return words.Take();
}

std::string MeaningInList(std::string_view bytes, std::string_view word) {
    const std::vector<ListedWord> words = ReadableWords(bytes);
    const std::string upper = level::Uppered(word);
    const auto found = std::find_if(words.begin(), words.end(),
                                    [&](const ListedWord& w) { return w.word == upper; });
    return found == words.end() ? std::string() : found->meaning;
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

std::variant<std::string, MeaningRefused> ListWithMeaning(std::string_view bytes,
                                                          std::string_view word,
                                                          std::string_view meaning) {
    const ListLines lines = ListLinesOf(bytes);
    if (lines.badLine != 0) return MeaningRefused::ListNotText;
    meaning = Trimmed(meaning);
    const std::string upper = level::Uppered(word);
    // The teacher's line ends and byte order mark stay; a UTF-16 list comes back as UTF-8.
    const std::string_view lineEnd = bytes.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    std::string text = bytes.starts_with(kUtf8Mark) ? kUtf8Mark : "";
    bool listed = false;
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        std::string line = lines.lines[i];
        auto read = ReadLine(line, static_cast<int>(i) + 1);
        if (auto* words = std::get_if<std::vector<WordInLine>>(&read)) {
            // From the line's end, so the places of the words before stay as they were.
            for (auto w = words->rbegin(); w != words->rend(); ++w) {
                if (w->listed.word != upper) continue;
                line = WithMeaningOf(line, *w, meaning);
                listed = true;
            }
        }
        text += line;
        text += lineEnd;
    }
    if (!listed && std::holds_alternative<std::string>(CheckWord(upper, 0))) {
        text += level::Lowered(upper);
        if (!meaning.empty()) text += MeaningAfterWord(meaning, false);
        text += lineEnd;
    }
    if (MeaningInList(text, upper) != meaning) return MeaningRefused::NotReadBack;
    return text;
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
