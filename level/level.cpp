// Whole-file reading and atomic replacing of level files.
#include "level/level.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>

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

// A save's temporary file is ".NAME.PID.XXXXXX" beside NAME: hidden, and naming the process that
// writes it, so that a later save can tell the leftovers of a killed save from a save under way.
std::string TemporaryPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".";
}

// The pid in a temporary file's name made for target, or nothing for any other name.
std::optional<pid_t> SaverOf(const std::string& name, const std::string& prefix) {
    constexpr std::size_t kRandomPart = 6;
    if (name.size() < prefix.size() + kRandomPart + 2 ||
        name.compare(0, prefix.size(), prefix) != 0) {
        return std::nullopt;
    }
    const std::string rest = name.substr(prefix.size());
    const std::size_t dot = rest.size() - kRandomPart - 1;
    if (rest[dot] != '.' || dot == 0 || dot > 9) return std::nullopt;
    pid_t pid = 0;
    for (std::size_t i = 0; i < dot; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(rest[i]))) return std::nullopt;
        pid = pid * 10 + (rest[i] - '0');
    }
    return pid;
}

// Saves that were killed before their rename leave their temporary files: those whose process is
// gone are removed. A process of another user that took the number answers EPERM and keeps its
// file, which is never wrong.
void RemoveLeftovers(const std::filesystem::path& folder, const std::filesystem::path& target) {
    const std::string prefix = TemporaryPrefix(target);
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::optional<pid_t> saver = SaverOf(it->path().filename().string(), prefix);
        if (saver && *saver > 0 && ::kill(*saver, 0) != 0 && errno == ESRCH) {
            ::unlink(it->path().c_str());
        }
    }
}

// After a rename the new name lives in the folder, which the disk may not hold yet: a power cut
// could bring the old file back. File systems that cannot flush a folder say so, and the level is
// saved all the same.
void FlushFolder(const std::filesystem::path& folder) {
    FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.get() >= 0) ::fsync(handle.get());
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
    RemoveLeftovers(folder, target);
    std::string temporary =
        (folder / (TemporaryPrefix(target) + std::to_string(::getpid()) + ".XXXXXX")).string();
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
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    FlushFolder(folder);
    return error;
}

}  // namespace level
