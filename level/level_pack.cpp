// Finding the level that follows another in its pack or folder.
#include "level/level_pack.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "level/level.h"

namespace level {

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    // The error_code overload makes a missing path give false instead of throwing.
    return std::filesystem::equivalent(a, b, error);
}

std::vector<std::filesystem::path> LevelsIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> levels;
    std::error_code error;
    // Listing stops at the first error and keeps what was found so far.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // is_regular_file follows links, so a link to a level file counts, while a folder named
        // with the extension does not.
        if (HasLevelExtension(it->path()) && it->is_regular_file(error))
            levels.push_back(it->path());
    }
    // Names compare byte by byte, so "level10.bdt" comes before "level2.bdt" and upper-case names
    // before lower-case ones.
    std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) {
        return a.filename().string() < b.filename().string();
    });
    return levels;
}

std::vector<std::filesystem::path> ShippedPack(const std::filesystem::path& programFolder) {
    std::vector<std::filesystem::path> pack;
    std::error_code error;
    // The default level leads the pack only when it exists as a regular file.
    if (std::filesystem::is_regular_file(programFolder / kDefaultLevelName, error)) {
        pack.push_back(programFolder / kDefaultLevelName);
    }
    for (std::filesystem::path& level : LevelsIn(programFolder / kPackFolderName)) {
        pack.push_back(std::move(level));
    }
    return pack;
}

std::vector<std::filesystem::path> PackOf(const std::filesystem::path& level,
                                          const std::filesystem::path& programFolder) {
    // A bare file name has no parent path, so the current folder stands for it.
    const std::filesystem::path folder = level.has_parent_path() ? level.parent_path() : ".";
    // Comparing with equivalent lets a different spelling of the same path still find the shipped
    // pack.
    if (SameFile(level, programFolder / kDefaultLevelName) ||
        SameFile(folder, programFolder / kPackFolderName)) {
        return ShippedPack(programFolder);
    }
    return LevelsIn(folder);
}

std::optional<std::filesystem::path> NextLevel(const std::filesystem::path& current,
                                               const std::filesystem::path& programFolder) {
    // The default level is followed by the first level of the pack folder, not by other level
    // files beside it.
    if (SameFile(current, programFolder / kDefaultLevelName)) {
        const std::vector<std::filesystem::path> pack = LevelsIn(programFolder / kPackFolderName);
        if (pack.empty()) return std::nullopt;
        return pack.front();
    }
    const std::string name = current.filename().string();
    const std::filesystem::path folder = current.has_parent_path() ? current.parent_path() : ".";
    // The first name above current's in LevelsIn's order. This also works when current itself was
    // deleted or is not a level file.
    for (const std::filesystem::path& candidate : LevelsIn(folder)) {
        if (candidate.filename().string() > name) return candidate;
    }
    return std::nullopt;
}

}  // namespace level
