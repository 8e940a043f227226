// The order in which levels follow one another: the shipped pack, or the files of one folder.
#pragma once

#include <filesystem>
#include <optional>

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

}  // namespace level
