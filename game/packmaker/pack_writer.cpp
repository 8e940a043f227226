// A temporary folder beside the pack's, filled, flushed, and renamed into place.
#include "game/packmaker/pack_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "level/safe_file.h"

namespace packmaker {

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// Renames, refusing to replace anything at `to`; a file system that cannot promise that is asked
// first whether `to` exists.
std::error_code RenameIfAbsent(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return LastError();
    struct stat status {};
    if (::lstat(to.c_str(), &status) == 0) return std::make_error_code(std::errc::file_exists);
    if (::rename(from.c_str(), to.c_str()) != 0) return LastError();
    return {};
}

std::error_code Fill(const std::filesystem::path& temporary, const std::vector<PackLevel>& levels) {
    // mkdtemp makes the folder for its owner alone; the pack gets what any new folder would.
    if (::chmod(temporary.c_str(), level::PermissionsForNew(0777)) != 0) return LastError();
    for (const PackLevel& made : levels) {
        if (std::error_code error = level::WriteLevel(temporary / made.fileName, made.level)) {
            return error;
        }
    }
    return level::FlushFolder(temporary);
}

}  // namespace

std::error_code WritePack(const std::filesystem::path& folder,
                          const std::vector<PackLevel>& levels) {
    const std::filesystem::path target = folder.has_filename() ? folder : folder.parent_path();
    const std::filesystem::path parent = target.has_parent_path() ? target.parent_path() : ".";
    struct stat status {};
    if (::lstat(target.c_str(), &status) == 0) return std::make_error_code(std::errc::file_exists);

    std::string pattern = (parent / ("." + target.filename().string() + ".XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) return LastError();
    const std::filesystem::path temporary = pattern;
    std::error_code error = Fill(temporary, levels);
    if (!error) error = RenameIfAbsent(temporary, target);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove_all(temporary, ignored);
        return error;
    }
    return level::FlushFolder(parent);
}

}  // namespace packmaker
