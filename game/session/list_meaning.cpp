// Reading a word's meaning out of a teacher's list, kept small: the list is a page of text.
#include "game/session/list_meaning.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "level/word.h"

namespace session {

namespace {

// A week's list is a page; a larger file is no list.
constexpr std::uintmax_t kMaxListBytes = 1 << 20;

bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (level::UpperLetter(a[i]) != level::UpperLetter(b[i])) {
            return false;
        }
    }
    return true;
}

// Blanks, commas, dots after a number and colons, the full-width ones included, between a
// line's word and its meaning.
std::string_view SkipSeparators(std::string_view text) {
    constexpr std::string_view kWide[] = {"：", "，", "　"};
    for (;;) {
        if (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == ':' ||
                              text.front() == ',' || text.front() == '-' || text.front() == '=')) {
            text.remove_prefix(1);
            continue;
        }
        bool wide = false;
        for (std::string_view sep : kWide) {
            if (text.substr(0, sep.size()) == sep) {
                text.remove_prefix(sep.size());
                wide = true;
            }
        }
        if (!wide) return text;
    }
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::string MeaningInList(std::string_view listText, std::string_view word) {
    if (listText.substr(0, 3) == "\xEF\xBB\xBF") listText.remove_prefix(3);
    while (!listText.empty()) {
        const std::size_t end = listText.find('\n');
        std::string_view line = listText.substr(0, end);
        listText = end == std::string_view::npos ? std::string_view{} : listText.substr(end + 1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (line.empty() || line.front() == '#') continue;
        // A numbered line ("1. cat 猫") names its word after the number.
        while (!line.empty() && std::isdigit(static_cast<unsigned char>(line.front()))) {
            line.remove_prefix(1);
            if (!line.empty() && (line.front() == '.' || line.front() == ')')) {
                line.remove_prefix(1);
                while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
            }
        }
        std::size_t letters = 0;
        while (letters < line.size() && std::isalpha(static_cast<unsigned char>(line[letters]))) {
            ++letters;
        }
        if (!SameWord(line.substr(0, letters), word)) continue;
        const std::string_view meaning = Trimmed(SkipSeparators(line.substr(letters)));
        // "cat dog" names two words; the meaning is the text that is no English word. A word
        // given again keeps the first meaning written for it.
        if (meaning.empty() || std::isalpha(static_cast<unsigned char>(meaning.front()))) continue;
        return std::string(meaning);
    }
    return {};
}

std::string ListMeaning(const std::filesystem::path& levelFile, std::string_view word) {
    const std::filesystem::path list = levelFile.parent_path() / kListFileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(list, error)) return {};
    if (std::filesystem::file_size(list, error) > kMaxListBytes || error) return {};
    std::ifstream in(list, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return MeaningInList(text, word);
}

}  // namespace session
