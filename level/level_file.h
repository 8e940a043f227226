// A level file: random access over 1-byte records, record n at byte offset n - 1.
//
// Records 1..240 hold the tile codes of the cells, record 300 the word's length and
// records 302 onwards its letters. The file is never locked and never buffered here,
// so a reader sees what another program has just written into the same file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace level {

inline constexpr int kWordLengthRecord = 300;
// The i-th letter of the word (i from 1) is in record kWordRecordBase + i; record 301 is unused.
inline constexpr int kWordRecordBase = 301;
inline constexpr int kMaxWordLength = 255;

class LevelFile {
public:
    enum class Access {
        ReadOnly,         // the game: never writes, never creates
        ReadWriteCreate,  // the editor: a missing file is created empty
    };

    // Closes any file open before. Returns false, leaving no file open, when the path cannot be opened.
    bool Open(const std::filesystem::path& path, Access access);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

    // Nothing when no file is open or the record lies beyond the end of the file.
    std::optional<std::uint8_t> ReadRecord(int record) const;
    // Up to count records from first on, in one read: fewer when the file ends sooner or a
    // read fails, none when no file is open.
    std::vector<std::uint8_t> ReadRecords(int first, int count) const;
    // Writing past the end extends the file with zero bytes up to the record.
    bool WriteRecord(int record, std::uint8_t value);

    // The stored word as raw bytes; an unreadable length counts as 0 and unreadable letters are skipped.
    std::string ReadWord() const;

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace level
