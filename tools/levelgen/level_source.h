// The readable text form our levels are written in, and its translation into a level file.
//
// A source is any number of '#' comment lines, a line "word CAT", then twelve lines of twenty
// cells: '-' grass, 'B' boulder, 'M' the man, 'D' diamond, 'P' letter place, 'a'..'z' letters,
// and '.' or ' ' for an empty cell.
#pragma once

#include <array>
#include <filesystem>
#include <istream>
#include <string>
#include <variant>

#include "level/board.h"

namespace levelgen {

struct LevelSource {
    // The byte stored in records 1..240; an empty cell is stored as a blank, which is no tile code.
    std::array<char, level::kCellCount> cells{};
    std::string word;  // upper case, as the editor stores it
};

// The parsed level, or a message naming the line that is wrong.
std::variant<LevelSource, std::string> ParseLevelSource(std::istream& text);

// Writes the level, replacing any file at the path whole.
bool WriteLevelFile(const LevelSource& source, const std::filesystem::path& path);

}  // namespace levelgen
