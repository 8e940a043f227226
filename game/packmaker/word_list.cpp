// Splitting a word list at its separators and checking each word's letters.
#include "game/packmaker/word_list.h"

#include "level/word.h"

namespace packmaker {

namespace {

// What a Chinese input method types for a comma, an enumeration comma and a blank.
constexpr std::string_view kWideSeparators[] = {"\xEF\xBC\x8C", "\xE3\x80\x81", "\xE3\x80\x80"};
// A file saved by some editors starts with the UTF-8 byte order mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsAsciiSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == ',';
}

// The length of the wide separator that starts text, or 0.
std::size_t WideSeparatorAt(std::string_view text) {
    for (const std::string_view separator : kWideSeparators) {
        if (text.starts_with(separator)) return separator.size();
    }
    return 0;
}

bool IsAsciiLetter(char c) { return level::LetterNumberOf(c) != 0; }

// The bytes of the UTF-8 character that starts text; a byte that starts none stands alone.
std::string_view CharacterAt(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    if (length > text.size()) return text.substr(0, 1);
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return text.substr(0, 1);
    }
    return text.substr(0, length);
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> words;
    std::string word;
    const auto endWord = [&] {
        if (!word.empty()) words.push_back(std::move(word));
        word.clear();
    };
    while (!text.empty()) {
        std::size_t separator = IsAsciiSeparator(text.front()) ? 1 : WideSeparatorAt(text);
        if (separator > 0) {
            endWord();
            text.remove_prefix(separator);
            continue;
        }
        word.push_back(text.front());
        text.remove_prefix(1);
    }
    endWord();
    return words;
}

std::variant<std::string, RefusedWord> CheckWord(const std::string& word) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (!IsAsciiLetter(word[i])) {
            return RefusedWord{word, RefusedWord::Reason::BadCharacter,
                               std::string(CharacterAt(std::string_view(word).substr(i)))};
        }
    }
    if (word.size() > kMaxWordLetters) return RefusedWord{word, RefusedWord::Reason::TooLong, {}};
    return level::Uppered(word);
}

std::variant<std::vector<std::string>, RefusedWord> ReadWordList(std::string_view text) {
    std::vector<std::string> words;
    for (const std::string& given : SplitWords(text)) {
        std::variant<std::string, RefusedWord> checked = CheckWord(given);
        if (auto* refused = std::get_if<RefusedWord>(&checked)) return std::move(*refused);
        words.push_back(std::move(std::get<std::string>(checked)));
    }
    return words;
}

}  // namespace packmaker
