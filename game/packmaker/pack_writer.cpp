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

std::error_code Fill(const std::filesystem::path& temporary, const std::vector<PackLevel>& levels,
                     const std::vector<ListedWord>& words) {
    for (const PackLevel& made : levels) {
        if (std::error_code error = level::WriteLevel(temporary / made.fileName, made.level)) {
            return error;
        }
    }
    if (!words.empty()) {
        if (std::error_code error =
                level::WriteFileAtomically(temporary / kListFileName, ListFileText(words))) {
            return error;
        }
    }
    return level::FlushFolder(temporary);
}

}  // namespace

std::variant<std::filesystem::path, std::error_code> MakeFolderBeside(
    const std::filesystem::path& target) {
    std::string pattern =
        (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) return LastError();
    // mkdtemp makes the folder for its owner alone; the pack gets what any new folder would.
    if (::chmod(pattern.c_str(), level::PermissionsForNew(0777)) != 0) {
        const std::error_code error = LastError();
        ::rmdir(pattern.c_str());
        return error;
    }
    return std::filesystem::path(pattern);
}

// A file system that cannot promise to refuse is asked first whether `to` exists.
std::error_code RenameFolderIfAbsent(const std::filesystem::path& from,
                                     const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return LastError();
    struct stat status {};
    if (::lstat(to.c_str(), &status) == 0) return std::make_error_code(std::errc::file_exists);
    if (::rename(from.c_str(), to.c_str()) != 0) return LastError();
    return {};
}

std::error_code WritePack(const std::filesystem::path& folder, const std::vector<PackLevel>& levels,
                          const std::vector<ListedWord>& words) {
    const std::filesystem::path target = folder.has_filename() ? folder : folder.parent_path();
    const std::filesystem::path parent = target.has_parent_path() ? target.parent_path() : ".";
    struct stat status {};
    if (::lstat(target.c_str(), &status) == 0) return std::make_error_code(std::errc::file_exists);
    std::error_code error;
    std::filesystem::create_directories(parent, error);
    if (!std::filesystem::is_directory(parent)) {
        return error && error != std::errc::file_exists
                   ? error
                   : std::make_error_code(std::errc::not_a_directory);
    }

    const auto made = MakeFolderBeside(parent / target.filename());
    if (const auto* failed = std::get_if<std::error_code>(&made)) return *failed;
    const std::filesystem::path temporary = std::get<std::filesystem::path>(made);
    error = Fill(temporary, levels, words);
    if (!error) error = RenameFolderIfAbsent(temporary, target);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove_all(temporary, ignored);
        return error;
    }
    return level::FlushFolder(parent);
}

}  // namespace packmaker
