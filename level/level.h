// A level file as one value: the 240 cell codes and the word, read and written whole.
//
// Records 1..240 hold the tile codes of the cells, record 300 the word's length and records 302
// onwards its letters; record n is the byte at offset n - 1. Records 241..299 and 301 carry
// nothing. Every program and tool reads and writes levels only through this file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <variant>

#include "level/board.h"

namespace level {

inline constexpr int kWordLengthRecord = 300;
// The i-th letter of the word (i from 1) is in record kWordRecordBase + i; record 301 is unused.
inline constexpr int kWordRecordBase = 301;
inline constexpr int kMaxWordLength = 255;
// The shortest level holds an empty word; the longest a word of kMaxWordLength letters.
inline constexpr std::uintmax_t kMinFileSize = kWordLengthRecord;
inline constexpr std::uintmax_t kMaxFileSize = kWordRecordBase + kMaxWordLength;

// Level files are named with this extension, in any case: "level1.bdt", "FOX.BDT".
inline constexpr char kFileExtension[] = ".bdt";
bool HasLevelExtension(const std::filesystem::path& path);

struct Level {
    // codes[c - 1] is the code of cell c, as stored: it may name no tile at all.
    std::array<std::uint8_t, kCellCount> codes{};
    // The word's bytes as stored; the editor stores upper case.
    std::string word;

    std::uint8_t code(int cell) const { return codes[cell - 1]; }
    bool operator==(const Level&) const = default;
};

// Why a path gives no level. A refused file is treated as one that could not be opened.
enum class ReadProblem {
    CannotOpen,      // missing, or no permission
    NotAFile,        // a folder, a pipe, a device
    WrongSize,       // shorter than kMinFileSize or longer than kMaxFileSize
    WordPastTheEnd,  // the stored length runs past the end of the file
    ReadFailed,
};

// Never blocks: a pipe or device named as a level is refused without being read.
std::variant<Level, ReadProblem> ReadLevel(const std::filesystem::path& path);

// Replaces the file whole: the level goes to a temporary file in the same folder, is flushed to
// disk and renamed over the old one, and the folder is flushed, so a failure or a power cut at any
// point leaves the old file or the new one, whole. The temporary file's name carries the saving
// process's id; the temporary files of earlier saves of the same name whose process is gone are
// removed. A word longer than kMaxWordLength is refused. Records 241..299 and 301 are written as
// zeros.
std::error_code WriteLevel(const std::filesystem::path& path, const Level& level);

// The file's bytes for a level, exactly as WriteLevel stores them.
std::string Encode(const Level& level);

}  // namespace level
