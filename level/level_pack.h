// The order in which levels follow one another: the shipped pack, or the files of one folder.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace level {

// The level the game opens when it is given none.
inline constexpr char kDefaultLevelName[] = "level1.bdt";
// The folder beside it that holds the rest of the shipped pack.
inline constexpr char kPackFolderName[] = "levels";

// The level to play after current. The pack is the program folder's "level1.bdt", then its
// "levels" folder in file-name order; a level from anywhere else is followed by the next level
// file of its own folder in name order. Nothing after the last one.
std::optional<std::filesystem::path> NextLevel(const std::filesystem::path& current,
                                               const std::filesystem::path& programFolder);

// Whether two paths reach the same file; false when either does not exist.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// The level files of a folder in file-name order; none when it cannot be read.
std::vector<std::filesystem::path> LevelsIn(const std::filesystem::path& folder);
// The shipped pack in the order NextLevel walks it.
std::vector<std::filesystem::path> ShippedPack(const std::filesystem::path& programFolder);
// The levels NextLevel walks through with level: the shipped pack for a level of it, else the
// level files of the level's own folder.
std::vector<std::filesystem::path> PackOf(const std::filesystem::path& level,
                                          const std::filesystem::path& programFolder);

}  // namespace level
