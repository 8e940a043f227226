// Reading and replacing our own files whole: levels, settings, recovery copies, progress, packs.
//
// A read never blocks and never runs without end: it opens without waiting, refuses anything that
// is not a regular file, and refuses a file larger than the caller allows. A write never leaves a
// half file: the bytes go to a temporary file beside the target, every write and the flush are
// checked, the temporary file is renamed over the target and the folder is flushed; on any failure
// the old file stays as it was and the error comes back.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

namespace level {

enum class FileProblem {
    Missing,     // nothing by that name
    CannotOpen,  // no permission, or a link where links are refused
    NotAFile,    // a folder, a pipe, a device
    WrongSize,   // outside the sizes the caller allows
    ReadFailed,  // an error, or the file was cut short while being read
};

struct ReadLimits {
    std::uintmax_t minSize = 0;
    std::uintmax_t maxSize = 1 << 20;
    // A link is followed only to a regular file; false refuses the link itself.
    bool followLink = true;
};

// The whole file, or why not.
std::variant<std::string, FileProblem> ReadWholeFile(const std::filesystem::path& path,
                                                     const ReadLimits& limits);

struct WriteOptions {
    // Only the owner may read and write the new file (0600); otherwise it keeps the old file's
    // permissions, or gets what the umask gives a new one.
    bool privateMode = false;
    // A link at the target: true replaces the file it points to (a level the user linked on
    // purpose); false replaces the link's own name, so nothing outside our folder is written.
    bool followLink = false;
};

// Replaces `path` with `bytes` as described at the top. The temporary file is ".NAME.PID.XXXXXX":
// hidden, and naming the writing process, so that the leftovers of a killed write can be told
// from a write under way; those of earlier writes of the same name whose process is gone are
// removed first. Only a regular file (or a link, see above) is ever replaced: a folder or a device
// at `path` gives an error and stays.
std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                    const WriteOptions& options = {});

// A new, empty folder for the owner alone beside `target`, named ".NAME.PID.XXXXXX" as a temporary
// file is, where something written as a whole folder is put together before its rename. Those of
// earlier writes of the same target whose process is gone are removed first, with all they hold.
std::variant<std::filesystem::path, std::error_code> MakeTemporaryFolder(
    const std::filesystem::path& target);

// Removes, in `folder` alone, the temporary files and folders that writes killed before their
// rename left, when their process is gone. `isOurs` decides by the target's name (the NAME in the
// temporary's name) which ones are ours to remove.
void RemoveStaleTemporaries(const std::filesystem::path& folder,
                            bool (*isOurs)(const std::string& targetName));

// Renames a file that cannot be read as ours out of the way, to "NAME.unreadable-YYYYMMDD-HHMMSS"
// beside it (with a number added when that is taken), so that a fresh one can be started without
// writing over what the user may still want. Gives the new name, or an error.
std::variant<std::filesystem::path, std::error_code> MoveAside(const std::filesystem::path& path);

// Flushes a folder's list of names, so that a rename into it survives a power cut.
std::error_code FlushFolder(const std::filesystem::path& folder);

// The permissions the umask gives a new file (0666) or folder (0777) made with `requested`.
mode_t PermissionsForNew(mode_t requested);

}  // namespace level
