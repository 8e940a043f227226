// Whole-file reading and atomic replacing of level files.
#include "level/level.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace level {

namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting what close says: on some file systems a failed write shows only here.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// A short write leaves errno untouched, so an error is never lost as "success".
std::error_code LastError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// The whole file, or why it cannot be a level.
std::variant<std::string, ReadProblem> ReadBytes(const std::filesystem::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) return ReadProblem::CannotOpen;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return ReadProblem::ReadFailed;
    if (!S_ISREG(status.st_mode)) return ReadProblem::NotAFile;
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size < kMinFileSize || size > kMaxFileSize) return ReadProblem::WrongSize;

    std::string bytes(size, '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return ReadProblem::ReadFailed;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    // The file was cut short while we read it: what is left cannot be trusted to be whole.
    if (done < kMinFileSize) return ReadProblem::ReadFailed;
    bytes.resize(done);
    const std::size_t length = static_cast<std::uint8_t>(bytes[kWordLengthRecord - 1]);
    if (length > 0 && kWordRecordBase + length > bytes.size()) return ReadProblem::WordPastTheEnd;
    return bytes;
}

std::string WordIn(const std::string& bytes) {
    const std::size_t length = static_cast<std::uint8_t>(bytes[kWordLengthRecord - 1]);
    return length == 0 ? std::string() : bytes.substr(kWordRecordBase, length);
}

// The permissions a newly created file would get, or the old file's when one is replaced.
mode_t ModeFor(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) return status.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool HasLevelExtension(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == kFileExtension;
}

std::variant<Level, ReadProblem> ReadLevel(const std::filesystem::path& path) {
    std::variant<std::string, ReadProblem> read = ReadBytes(path);
    if (const auto* problem = std::get_if<ReadProblem>(&read)) return *problem;
    const std::string& bytes = std::get<std::string>(read);
    Level level;
    std::memcpy(level.codes.data(), bytes.data(), level.codes.size());
    level.word = WordIn(bytes);
    return level;
}

std::variant<std::string, ReadProblem> ReadWord(const std::filesystem::path& path) {
    std::variant<std::string, ReadProblem> read = ReadBytes(path);
    if (const auto* problem = std::get_if<ReadProblem>(&read)) return *problem;
    return WordIn(std::get<std::string>(read));
}

std::string Encode(const Level& level) {
    // Record 301 is written only when letters follow it.
    const std::size_t size =
        level.word.empty() ? kMinFileSize : kWordRecordBase + level.word.size();
    std::string bytes(size, '\0');
    std::memcpy(bytes.data(), level.codes.data(), level.codes.size());
    bytes[kWordLengthRecord - 1] = static_cast<char>(static_cast<std::uint8_t>(level.word.size()));
    if (!level.word.empty()) bytes.replace(kWordRecordBase, level.word.size(), level.word);
    return bytes;
}

std::error_code WriteLevel(const std::filesystem::path& path, const Level& level) {
    if (level.word.size() > static_cast<std::size_t>(kMaxWordLength)) {
        return std::make_error_code(std::errc::value_too_large);
    }
    // Only a regular file is ever replaced: renaming over a device such as /dev/full would put a
    // level where the device was. A link keeps pointing at its level, which is what gets replaced.
    std::error_code resolveError;
    const std::filesystem::path target = std::filesystem::exists(path, resolveError)
                                             ? std::filesystem::canonical(path, resolveError)
                                             : path;
    if (resolveError) return resolveError;
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory
                                                            : std::errc::operation_not_supported);
    }
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) return LastError();

    std::error_code error;
    errno = 0;
    if (!WriteAll(file.get(), Encode(level)) || ::fchmod(file.get(), ModeFor(target)) != 0 ||
        ::fsync(file.get()) != 0) {
        error = LastError();
    }
    if (!file.Close() && !error) error = LastError();
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) error = LastError();
    if (error) ::unlink(temporary.c_str());
    return error;
}

}  // namespace level
