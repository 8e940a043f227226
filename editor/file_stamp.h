// What a level file on disk was when the editor last read or wrote it, so that a save over it can
// tell whether someone else has changed or replaced it since.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <optional>

namespace editor {

struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    // Nothing when there is no file by that name (or it cannot be looked at).
    static std::optional<FileStamp> Of(const std::filesystem::path& path);
    bool operator==(const FileStamp& other) const;
};

// A file that exists and that nobody may write: no write permission bit at all (which even root
// respects here, so a teacher's locked file stays locked), or one the system refuses to write.
bool IsReadOnlyFile(const std::filesystem::path& path);

}  // namespace editor
