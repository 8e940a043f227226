// A pack as one file a teacher can send: a zip archive of the pack's folder, and the way back
// into a user's level folder, whole or not at all, whatever the archive holds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <variant>

namespace packmaker {

// The archive's own extension, so that desktops open it in the game.
inline constexpr char kPackArchiveExtension[] = ".plinkpack";

// The biggest file a pack may hold: a recording of ten seconds is well under a megabyte, and no
// level or list comes near it. An archive entry said or found to be larger is refused unread.
inline constexpr std::uint64_t kMaxPackEntryBytes = 16u << 20;
// The most files a pack may hold: a level, its recordings and the list, for a long year's words.
inline constexpr int kMaxPackEntries = 2000;

// Writes the files of `folder` (its levels, their recordings and its word list; nothing hidden,
// no folders, no links) into the archive `file`, each under the folder's name, replacing `file`
// only once it is complete.
std::error_code ExportPack(const std::filesystem::path& folder, const std::filesystem::path& file);

struct ImportFailure {
    enum class Kind {
        NotAnArchive,  // no zip archive, or one that cannot be read through
        NotAPack,      // holds something a pack never holds, or no level
        UnsafeName,    // a name that would leave the pack's folder, or none
        Link,          // a link, or anything else that is no plain file
        TooLarge,      // a file larger than kMaxPackEntryBytes, or too many files
        Exists,        // the level folder has something of the pack's name already
        WriteFailed,   // the level folder could not be written; see error
    };
    Kind kind = Kind::NotAnArchive;
    std::string name;  // the entry or, for Exists, the pack's name; UTF-8
    std::error_code error;
};

// Puts the pack the archive `file` holds into `levelFolder` (made when missing) as a new folder
// of the pack's name, which it gives back. Every entry is checked before anything is written; the
// files go into a hidden folder there first, which is renamed into place once all are on disk.
// On any failure nothing is left and nothing that was there is changed.
std::variant<std::filesystem::path, ImportFailure> ImportPack(
    const std::filesystem::path& file, const std::filesystem::path& levelFolder);

}  // namespace packmaker
