// Bounded, non-blocking reads and atomic replacing of files, on plain POSIX calls.
#include "level/safe_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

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

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

std::string TemporaryPrefix(const std::string& targetName) { return "." + targetName + "."; }

// The target's name and the writer's pid in a temporary file's name, or nothing for another name.
std::optional<std::pair<std::string, pid_t>> TemporaryParts(const std::string& name) {
    constexpr std::size_t kRandomPart = 6;
    if (name.size() < kRandomPart + 5 || name[0] != '.') return std::nullopt;
    const std::size_t randomDot = name.size() - kRandomPart - 1;
    if (name[randomDot] != '.') return std::nullopt;
    const std::size_t pidDot = name.rfind('.', randomDot - 1);
    if (pidDot == std::string::npos || pidDot < 2) return std::nullopt;
    const std::size_t digits = randomDot - pidDot - 1;
    if (digits == 0 || digits > 9) return std::nullopt;
    pid_t pid = 0;
    for (std::size_t i = pidDot + 1; i < randomDot; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
        pid = pid * 10 + (name[i] - '0');
    }
    return std::pair{name.substr(1, pidDot - 1), pid};
}

// A process of another user that took the number answers EPERM and keeps its file, which is never
// wrong.
bool IsGone(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

void RemoveStale(const std::filesystem::path& folder,
                 const std::function<bool(const std::string&)>& isOurs) {
    std::vector<std::filesystem::path> stale;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const auto parts = TemporaryParts(it->path().filename().string());
        if (parts && isOurs(parts->first) && IsGone(parts->second)) stale.push_back(it->path());
    }
    // A folder is emptied first; remove_all never follows a link, so only what lies inside the
    // temporary folder itself goes.
    for (const std::filesystem::path& path : stale) std::filesystem::remove_all(path, error);
}

std::string TemporaryPattern(const std::filesystem::path& folder, const std::string& name) {
    return (folder / (TemporaryPrefix(name) + std::to_string(::getpid()) + ".XXXXXX")).string();
}

}  // namespace

std::variant<std::string, FileProblem> ReadWholeFile(const std::filesystem::path& path,
                                                     const ReadLimits& limits) {
    const int flags =
        O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (limits.followLink ? 0 : O_NOFOLLOW);
    FileDescriptor file(::open(path.c_str(), flags));
    if (file.get() < 0) return errno == ENOENT ? FileProblem::Missing : FileProblem::CannotOpen;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return FileProblem::ReadFailed;
    if (!S_ISREG(status.st_mode)) return FileProblem::NotAFile;
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size < limits.minSize || size > limits.maxSize) return FileProblem::WrongSize;

    // One byte more than the size allows shows a file that grew while it was read.
    std::string bytes(size + 1, '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return FileProblem::ReadFailed;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    // Cut short while we read it: what is left cannot be trusted to be whole.
    if (done < limits.minSize) return FileProblem::ReadFailed;
    if (done > limits.maxSize) return FileProblem::WrongSize;
    bytes.resize(done);
    return bytes;
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                    const WriteOptions& options) {
    std::filesystem::path target = path;
    struct stat status {};
    const bool exists = ::lstat(path.c_str(), &status) == 0;
    struct stat linked {};
    if (exists && S_ISLNK(status.st_mode) && options.followLink &&
        ::stat(path.c_str(), &linked) == 0) {
        std::error_code error;
        target = std::filesystem::canonical(path, error);
        if (error) return error;
        if (::lstat(target.c_str(), &status) != 0) return LastError();
    }
    // Renaming over a device such as /dev/full would put our file where the device was.
    if (exists && !S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) {
        return std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory
                                                            : std::errc::operation_not_supported);
    }
    mode_t mode = PermissionsForNew(0666);
    if (options.privateMode) {
        mode = 0600;
    } else if (exists && S_ISREG(status.st_mode)) {
        mode = status.st_mode & 07777;
    }

    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::string name = target.filename().string();
    RemoveStale(folder, [&name](const std::string& ours) { return ours == name; });
    std::string temporary = TemporaryPattern(folder, name);
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) return LastError();

    std::error_code error;
    errno = 0;
    if (!WriteAll(file.get(), bytes) || ::fchmod(file.get(), mode) != 0 ||
        ::fsync(file.get()) != 0) {
        error = LastError();
    }
    if (!file.Close() && !error) error = LastError();
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) error = LastError();
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    // The new file is whole and in place; a folder that cannot be flushed loses it only to a
    // power cut, which is no reason to call the write failed.
    FlushFolder(folder);
    return {};
}

std::variant<std::filesystem::path, std::error_code> MakeTemporaryFolder(
    const std::filesystem::path& target) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::string name = target.filename().string();
    RemoveStale(folder, [&name](const std::string& ours) { return ours == name; });
    std::string temporary = TemporaryPattern(folder, name);
    if (::mkdtemp(temporary.data()) == nullptr) return LastError();
    return std::filesystem::path(temporary);
}

void RemoveStaleTemporaries(const std::filesystem::path& folder,
                            bool (*isOurs)(const std::string& targetName)) {
    RemoveStale(folder, isOurs);
}

std::variant<std::filesystem::path, std::error_code> MoveAside(const std::filesystem::path& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path.filename().string() + ".unreadable-" + stamp;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path aside = path;
        aside.replace_filename(attempt == 0 ? base : base + "-" + std::to_string(attempt));
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            return aside;
        }
        if (errno == EEXIST) continue;
        // A file system that cannot promise not to replace is asked first.
        if (errno == EINVAL || errno == ENOSYS) {
            struct stat status {};
            if (::lstat(aside.c_str(), &status) == 0) continue;
            if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
        }
        return LastError();
    }
    return std::make_error_code(std::errc::file_exists);
}

std::error_code FlushFolder(const std::filesystem::path& folder) {
    FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.get() < 0) return LastError();
    if (::fsync(handle.get()) != 0) return LastError();
    return {};
}

mode_t PermissionsForNew(mode_t requested) {
    // umask can only be read by setting it; the old mask goes straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return requested & ~mask;
}

}  // namespace level
