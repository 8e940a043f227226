// A temporary folder beside the pack's, filled, flushed, and renamed into place.
#include "game/packmaker/pack_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <set>
#include <string>

#include "level/level.h"
#include "level/recording.h"
#include "level/safe_file.h"

namespace packmaker {

namespace {

// A recording is well under a megabyte; a teacher's own file beside the levels may be larger.
constexpr std::uintmax_t kMaxCarriedBytes = 64u << 20;

// Must be called straight after the failing call, before anything else can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// The list is written only when there is text. The final flush makes every file durable before the
// folder is renamed.
std::error_code Fill(const std::filesystem::path& temporary, const std::vector<PackLevel>& levels,
                     std::string_view listText) {
    for (const PackLevel& made : levels) {
        if (std::error_code error = level::WriteLevel(temporary / made.fileName, made.level)) {
            return error;
        }
    }
    if (!listText.empty()) {
        if (std::error_code error =
                level::WriteFileAtomically(temporary / kListFileName, listText)) {
            return error;
        }
    }
    return level::FlushFolder(temporary);
}

// Bounded at kMaxCarriedBytes and never follows a link. Any read problem is reported as io_error.
std::error_code CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    const auto read =
        level::ReadWholeFile(from, {.maxSize = kMaxCarriedBytes, .followLink = false});
    if (const auto* bytes = std::get_if<std::string>(&read)) {
        return level::WriteFileAtomically(to, *bytes);
    }
    return std::make_error_code(std::errc::io_error);
}

// symlink_status means a link to a file counts as not regular, and an error counts as false.
bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error));
}

// Into the new pack: the recordings of the words it keeps, under their levels' new names, and the
// files of the old folder that are no part of what the pack maker writes.
std::error_code Carry(const std::filesystem::path& temporary, const std::filesystem::path& folder,
                      const std::vector<PackLevel>& levels,
                      const std::map<std::string, std::filesystem::path>& oldFiles) {
    // Collects the names the pack maker owns in the old folder: the list, and each old level with
    // its recordings. The copying pass below skips all of these.
    std::set<std::filesystem::path> made{kListFileName};
    for (const auto& [word, file] : oldFiles) {
        made.insert(file.filename());
        for (const auto& recording : level::RecordingPaths(file)) made.insert(recording.filename());
    }
    for (const PackLevel& level : levels) {
        // oldFiles is keyed by the upper-case word, the same form as level.word.
        const auto old = oldFiles.find(level.level.word);
        if (old == oldFiles.end()) continue;
        const auto from = level::RecordingPaths(old->second);
        const auto to = level::RecordingPaths(temporary / level.fileName);
        // Recordings are paired by index. If CAT moves from 03-cat.bdt to 01-cat.bdt, each of its
        // recordings is copied to the matching path RecordingPaths gives for 01-cat.bdt.
        for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
            if (!IsRegularFile(from[i])) continue;
            if (std::error_code error = CopyFile(from[i], to[i])) return error;
        }
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path name = entry.path().filename();
        // The skipped names include levels of words dropped from the pack, and anything the new
        // pack already holds.
        if (name.string().starts_with('.') || made.contains(name) ||
            level::HasLevelExtension(name) || !IsRegularFile(entry.path()) ||
            std::filesystem::exists(temporary / name)) {
            continue;
        }
        // An iteration error ends the loop and is returned below.
        if ((error = CopyFile(entry.path(), temporary / name))) return error;
    }
    return error;
}

// Puts `fresh` where `folder` is and `folder` where `fresh` was.
std::error_code Exchange(const std::filesystem::path& fresh, const std::filesystem::path& folder) {
    // RENAME_EXCHANGE swaps both names in one step, so `folder` is never missing.
    if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0) {
        return {};
    }
    // EINVAL means this file system cannot exchange, and ENOSYS means the system lacks renameat2;
    // any other error is returned as it is.
    if (errno != EINVAL && errno != ENOSYS) return LastError();
    // A file system that cannot exchange: the old pack steps aside into an empty folder first.
    const auto aside = MakeFolderBeside(folder);
    if (const auto* failed = std::get_if<std::error_code>(&aside)) return *failed;
    const std::filesystem::path& old = std::get<std::filesystem::path>(aside);
    if (::rename(folder.c_str(), old.c_str()) != 0) return LastError();
    // If the new pack cannot move in, the old one is moved back to `folder`.
    if (::rename(fresh.c_str(), folder.c_str()) != 0) {
        const std::error_code error = LastError();
        ::rename(old.c_str(), folder.c_str());
        return error;
    }
    // Like an exchange, this leaves the old pack at `fresh`, so the caller removes it either way.
    return ::rename(old.c_str(), fresh.c_str()) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::variant<std::filesystem::path, std::error_code> MakeFolderBeside(
    const std::filesystem::path& target) {
    // The temporary folder is made beside `target`, so a later rename stays within one file
    // system.
    auto made = level::MakeTemporaryFolder(target);
    const auto* folder = std::get_if<std::filesystem::path>(&made);
    if (folder == nullptr) return made;
    // The folder is made for its owner alone; the pack gets what any new folder would.
    if (::chmod(folder->c_str(), level::PermissionsForNew(0777)) != 0) {
        const std::error_code error = LastError();
        ::rmdir(folder->c_str());
        return error;
    }
    return made;
}

// A file system that cannot promise to refuse is asked first whether `to` exists.
std::error_code RenameFolderIfAbsent(const std::filesystem::path& from,
                                     const std::filesystem::path& to) {
    // RENAME_NOREPLACE fails with EEXIST when `to` exists, and that error is returned as it is.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return LastError();
    struct stat status {};
    // A plain rename could replace an empty folder at `to`, so any existing entry, links included,
    // is refused first.
    if (::lstat(to.c_str(), &status) == 0) return std::make_error_code(std::errc::file_exists);
    if (::rename(from.c_str(), to.c_str()) != 0) return LastError();
    return {};
}

std::error_code WritePack(const std::filesystem::path& folder, const std::vector<PackLevel>& levels,
                          std::string_view listText) {
    // "packs/Animals/" becomes "packs/Animals". A bare name gets "." as its parent.
    const std::filesystem::path target = folder.has_filename() ? folder : folder.parent_path();
    const std::filesystem::path parent = target.has_parent_path() ? target.parent_path() : ".";
    struct stat status {};
    // lstat refuses even a dangling link of the pack's name.
    if (::lstat(target.c_str(), &status) == 0) return std::make_error_code(std::errc::file_exists);
    std::error_code error;
    std::filesystem::create_directories(parent, error);
    if (!std::filesystem::is_directory(parent)) {
        // When a file stands where the parent should be, create_directories reports file_exists;
        // that case is returned as not_a_directory.
        return error && error != std::errc::file_exists
                   ? error
                   : std::make_error_code(std::errc::not_a_directory);
    }

    const auto made = MakeFolderBeside(parent / target.filename());
    if (const auto* failed = std::get_if<std::error_code>(&made)) return *failed;
    const std::filesystem::path temporary = std::get<std::filesystem::path>(made);
    error = Fill(temporary, levels, listText);
    // The rename happens only once every file is written and flushed.
    if (!error) error = RenameFolderIfAbsent(temporary, target);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove_all(temporary, ignored);
        return error;
    }
    // Flushes the parent so that the new folder's name is durable.
    return level::FlushFolder(parent);
}

std::error_code RewritePack(const std::filesystem::path& folder,
                            const std::vector<PackLevel>& levels, std::string_view listText,
                            const std::map<std::string, std::filesystem::path>& oldFiles) {
    const auto made = MakeFolderBeside(folder);
    if (const auto* failed = std::get_if<std::error_code>(&made)) return *failed;
    const std::filesystem::path temporary = std::get<std::filesystem::path>(made);
    // Each step runs only if every earlier one succeeded.
    std::error_code error = Fill(temporary, levels, listText);
    if (!error) error = Carry(temporary, folder, levels, oldFiles);
    if (!error) error = level::FlushFolder(temporary);
    if (!error) error = Exchange(temporary, folder);
    std::error_code ignored;
    // After a successful exchange, `temporary` holds the old pack, so it is removed on success as
    // well as on failure.
    std::filesystem::remove_all(temporary, ignored);
    if (error) return error;
    // A folder given as a bare name has an empty parent, so "." is flushed instead.
    return level::FlushFolder(folder.parent_path().empty() ? "." : folder.parent_path());
}

}  // namespace packmaker
