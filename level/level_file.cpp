// Unbuffered record access, so two programs sharing a level file always see its current bytes.
#include "level/level_file.h"

#include <system_error>

namespace level {

namespace {

std::FILE* OpenStream(const std::filesystem::path& path, LevelFile::Access access) {
    // The game's mode never creates a file: a missing one simply fails to open.
    if (access == LevelFile::Access::ReadOnly) return std::fopen(path.c_str(), "rb");
    // Opening "r+b" keeps an existing file's bytes, where "w+b" would truncate them.
    if (std::FILE* existing = std::fopen(path.c_str(), "r+b")) return existing;
    // Create only what is truly missing: "w+b" would empty a file we merely failed to open.
    std::error_code error;
    // An error while checking also refuses creation, because it is then unknown whether the file
    // is missing.
    if (std::filesystem::exists(path, error) || error) return nullptr;
    return std::fopen(path.c_str(), "w+b");
}

}  // namespace

bool LevelFile::Open(const std::filesystem::path& path, Access access) {
    Close();
    std::error_code error;
    // On an error is_directory gives false and the fopen attempt decides.
    if (std::filesystem::is_directory(path, error)) return false;
    std::FILE* stream = OpenStream(path, access);
    if (stream == nullptr) return false;
    // With no buffer, each fgetc or fputc reaches the file at once, so the next read sees another
    // program's write.
    std::setvbuf(stream, nullptr, _IONBF, 0);
    file_.reset(stream);
    return true;
}

void LevelFile::Close() { file_.reset(); }

std::optional<std::uint8_t> LevelFile::ReadRecord(int record) const {
    // A record below 1 would mean a negative offset.
    if (!file_ || record < 1) return std::nullopt;
    if (std::fseek(file_.get(), record - 1, SEEK_SET) != 0) return std::nullopt;
    const int byte = std::fgetc(file_.get());
    // EOF means either the end of the file or a read error. clearerr resets the stream's flags so
    // they do not affect later calls.
    if (byte == EOF) {
        std::clearerr(file_.get());
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(byte);
}

std::vector<std::uint8_t> LevelFile::ReadRecords(int first, int count) const {
    if (!file_ || first < 1 || count < 1) return {};
    if (std::fseek(file_.get(), first - 1, SEEK_SET) != 0) return {};
    std::vector<std::uint8_t> records(static_cast<std::size_t>(count));
    // fread may return fewer bytes than asked for, so the vector is cut to what arrived. For a
    // 300-byte file, ReadRecords(302, 5) returns none.
    records.resize(std::fread(records.data(), 1, records.size(), file_.get()));
    std::clearerr(file_.get());
    return records;
}

bool LevelFile::WriteRecord(int record, std::uint8_t value) {
    if (!file_ || record < 1) return false;
    if (std::fseek(file_.get(), record - 1, SEEK_SET) != 0) return false;
    if (std::fputc(value, file_.get()) == EOF) {
        std::clearerr(file_.get());
        return false;
    }
    // The flush reports a write error that fputc alone may not.
    return std::fflush(file_.get()) == 0;
}

std::string LevelFile::ReadWord() const {
    // A file shorter than 300 bytes gives length 0, and ReadRecords refuses a count of 0, so the
    // word comes back empty. A length of 3 reads records 302..304.
    const int length = ReadRecord(kWordLengthRecord).value_or(0);
    const std::vector<std::uint8_t> letters = ReadRecords(kWordRecordBase + 1, length);
    return std::string(letters.begin(), letters.end());
}

}  // namespace level
