// File identities by stat(2): device, inode, size and modification time to the nanosecond.
#include "editor/file_stamp.h"

#include <sys/stat.h>
#include <unistd.h>

namespace editor {

std::optional<FileStamp> FileStamp::Of(const std::filesystem::path& path) {
    struct stat info {};
    // Any stat failure, not only a missing file, gives nothing; stat follows symbolic links, so
    // the stamp describes the file a link points to.
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

bool FileStamp::operator==(const FileStamp& other) const {
    // Seconds and nanoseconds are compared separately, since timespec has no operator== of its
    // own.
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

bool IsReadOnlyFile(const std::filesystem::path& path) {
    struct stat info {};
    // Missing paths and non-regular files, directories included, are never read-only here.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

}  // namespace editor
