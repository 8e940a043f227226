// Reading level sources and writing them out record by record, as the editor would.
#include "tools/levelgen/level_source.h"

#include <algorithm>
#include <optional>

#include "level/level.h"
#include "level/tile.h"
#include "level/word.h"

namespace levelgen {

namespace {

// Parses the text form line by line into a LevelSource, first the word line and then the board
// rows, and reports the first wrong line by its number. Writing copies each cell byte to its
// record and hands the level to level::WriteLevel. kWordPrefix begins the word line.
constexpr std::string_view kWordPrefix = "word ";

// '.' and ' ' both become the empty code; any other byte is kept only when it is itself a tile
// code.
std::optional<char> CellByte(char c) {
    if (c == '.' || c == ' ') return level::kEmptyCode;
    if (level::TileFromCode(static_cast<std::uint8_t>(c))) return c;
    return std::nullopt;
}

std::string AtLine(int number, const std::string& message) {
    return "line " + std::to_string(number) + ": " + message;
}

}  // namespace

std::variant<LevelSource, std::string> ParseLevelSource(std::istream& text) {
    LevelSource source;
    std::string line;
    int number = 0;
    bool haveWord = false;
    int row = 0;
    int men = 0;
    while (std::getline(text, line)) {
        // Every line read is counted, comments and blanks included, so the messages match a text
        // editor's line numbers.
        ++number;
        // Drops the carriage return of CRLF files so that it is not read as a cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Comment and blank lines are skipped only before the word line. After it, each line is a
        // board row, and an empty line becomes twenty empty cells.
        if (!haveWord) {
            if (line.empty() || line.front() == '#') continue;
            if (!line.starts_with(kWordPrefix)) return AtLine(number, "expected \"word WORD\"");
            source.word = line.substr(kWordPrefix.size());
            const bool upper =
                std::all_of(source.word.begin(), source.word.end(), level::IsUpperLetter);
            if (source.word.empty() || !upper ||
                source.word.size() > static_cast<std::size_t>(level::kMaxWordLength)) {
                return AtLine(number, "the word must be 1 to 255 letters A to Z");
            }
            haveWord = true;
            continue;
        }
        // Once twelve rows are read, only all-blank lines may follow.
        if (row == level::kRows) {
            if (line.find_first_not_of(' ') == std::string::npos) continue;
            return AtLine(number, "more than 12 board lines");
        }
        // Trailing blanks are empty cells that an editor may have trimmed away.
        if (line.size() > static_cast<std::size_t>(level::kColumns)) {
            return AtLine(number, "a board line has at most 20 cells");
        }
        line.resize(level::kColumns, ' ');
        for (int column = 0; column < level::kColumns; ++column) {
            const std::optional<char> byte = CellByte(line[column]);
            if (!byte) return AtLine(number, std::string("unknown cell '") + line[column] + "'");
            if (*byte == 'M') ++men;
            // CellIndex counts from 1, as records 1..240 do, hence the -1.
            source.cells[level::CellIndex(row, column) - 1] = *byte;
        }
        ++row;
    }
    if (!haveWord) return std::string("no \"word WORD\" line");
    if (row < level::kRows) return "only " + std::to_string(row) + " of 12 board lines";
    // The man count is checked only after all rows are in, so both zero men and two men are caught
    // here.
    if (men != 1) return "a level needs exactly one man 'M', found " + std::to_string(men);
    return source;
}

bool WriteLevelFile(const LevelSource& source, const std::filesystem::path& path) {
    level::Level level;
    for (int c = 1; c <= level::kCellCount; ++c) {
        level.codes[c - 1] = static_cast<std::uint8_t>(source.cells[c - 1]);
    }
    level.word = source.word;
    // Returns true exactly when WriteLevel returns a false value.
    return !level::WriteLevel(path, level);
}

}  // namespace levelgen
