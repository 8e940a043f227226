// Whole-file reading and atomic replacing of level files.
#include "level/level.h"

#include <cstring>
#include <utility>

#include "level/safe_file.h"
#include "level/word.h"

namespace level {

namespace {

// The whole file, or why it cannot be a level.
std::variant<std::string, ReadProblem> ReadBytes(const std::filesystem::path& path) {
    // ReadWholeFile refuses any file outside kMinFileSize..kMaxFileSize (300..556 bytes). So
    // whenever bytes come back, record 300 exists and reading index kWordLengthRecord - 1 below
    // stays inside the string.
    std::variant<std::string, FileProblem> read =
        ReadWholeFile(path, {.minSize = kMinFileSize, .maxSize = kMaxFileSize});
    if (const auto* problem = std::get_if<FileProblem>(&read)) {
        // Both Missing and CannotOpen become CannotOpen, so a caller cannot tell a missing level
        // from an unopenable one.
        switch (*problem) {
            case FileProblem::Missing:
            case FileProblem::CannotOpen: return ReadProblem::CannotOpen;
            case FileProblem::NotAFile: return ReadProblem::NotAFile;
            case FileProblem::WrongSize: return ReadProblem::WrongSize;
            case FileProblem::ReadFailed: return ReadProblem::ReadFailed;
        }
    }
    std::string& bytes = std::get<std::string>(read);
    // The length byte is read unsigned, giving 0..255.
    const std::size_t length = static_cast<std::uint8_t>(bytes[kWordLengthRecord - 1]);
    // The length > 0 test keeps the shortest file valid: with an empty word, 301 + 0 exceeds a
    // 300-byte file. With length 5 the file needs 301 + 5 = 306 bytes or it is refused.
    if (length > 0 && kWordRecordBase + length > bytes.size()) return ReadProblem::WordPastTheEnd;
    return std::move(bytes);
}

std::string WordIn(const std::string& bytes) {
    const std::size_t length = static_cast<std::uint8_t>(bytes[kWordLengthRecord - 1]);
    // Letters start at offset kWordRecordBase, which is record 302. Any bytes after the stored
    // length are ignored.
    return length == 0 ? std::string() : bytes.substr(kWordRecordBase, length);
}

}  // namespace

bool HasLevelExtension(const std::filesystem::path& path) {
    return Lowered(path.extension().string()) == kFileExtension;
}

std::variant<Level, ReadProblem> ReadLevel(const std::filesystem::path& path) {
    std::variant<std::string, ReadProblem> read = ReadBytes(path);
    if (const auto* problem = std::get_if<ReadProblem>(&read)) return *problem;
    const std::string& bytes = std::get<std::string>(read);
    Level level;
    // Takes the first 240 bytes, records 1..240, unchecked, so codes naming no tile survive as
    // they are.
    std::memcpy(level.codes.data(), bytes.data(), level.codes.size());
    level.word = WordIn(bytes);
    return level;
}

std::string Encode(const Level& level) {
    // Record 301 is written only when letters follow it.
    const std::size_t size =
        level.word.empty() ? kMinFileSize : kWordRecordBase + level.word.size();
    // Zero-filled, so records 241..299 and 301 come out as zeros. For the word "SUN" the size is
    // 301 + 3 = 304, byte 299 holds 3 and offsets 301..303 hold the letters.
    std::string bytes(size, '\0');
    std::memcpy(bytes.data(), level.codes.data(), level.codes.size());
    bytes[kWordLengthRecord - 1] = static_cast<char>(static_cast<std::uint8_t>(level.word.size()));
    // Overwrites the zeros in place; the size chosen above already leaves exactly room for the
    // letters.
    if (!level.word.empty()) bytes.replace(kWordRecordBase, level.word.size(), level.word);
    return bytes;
}

std::error_code WriteLevel(const std::filesystem::path& path, const Level& level) {
    // Checked before encoding, since Encode stores the length in one byte and a longer word would
    // not fit.
    if (level.word.size() > static_cast<std::size_t>(kMaxWordLength)) {
        return std::make_error_code(std::errc::value_too_large);
    }
    // A link the user made keeps pointing at its level, which is what gets replaced.
    return WriteFileAtomically(path, Encode(level), {.followLink = true});
}

}  // namespace level
