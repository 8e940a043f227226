// The packs of levels as a child meets them on the map and the cards: each level in order, whether
// it was won, and the board it starts with.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/picture.h"
#include "game/session/progress.h"
#include "level/board.h"

namespace session {

// A level's board as it starts, slot 0 unused, in the pictures the game shows.
using StartingBoard = std::array<rules::Picture, level::kSlotCount>;

struct PackLevel {
    std::filesystem::path path;
    bool won = false;
    std::optional<StartingBoard> board;  // nothing when the file gives no level
    std::string picture;                 // the word's picture, an emoji; empty when none fits
};

struct Pack {
    enum class Kind {
        Shipped,     // level1.bdt and the levels folder beside it
        UserLevels,  // the levels right in the user's level folder
        Folder,      // the levels of any other folder, such as one in the user's level folder
    };
    Kind kind = Kind::Shipped;
    std::filesystem::path folder;
    std::vector<PackLevel> levels;
    // What the map calls the pack when its name is not what a child should read (today's review,
    // whose folder is named by its date); empty for the rest.
    std::string title;

    int wonCount() const;
    // The first level not won yet, in order; nothing when every level is won.
    std::optional<int> firstUnwon() const;
    // Where path is in the pack.
    std::optional<int> IndexOf(const std::filesystem::path& path) const;
};

// The name a pack goes by on the map, in the report and in the record of tries: the folder's own
// name, as bytes, for a folder of levels.
std::string PackName(const Pack& pack);
// The name of the pack that level plays in.
std::string PackName(const std::filesystem::path& level,
                     const std::filesystem::path& programFolder);

Pack ReadPack(Pack::Kind kind, std::filesystem::path folder,
              const std::vector<std::filesystem::path>& levels, const Progress& progress);
// The pack that level plays in, as level::PackOf has it.
Pack ReadPackOf(const std::filesystem::path& level, const std::filesystem::path& programFolder,
                const Progress& progress);

// A level's place on the map.
struct MapSpot {
    int pack = 0;
    int level = 0;
    bool operator==(const MapSpot&) const = default;
};

struct LevelMap {
    std::vector<Pack> packs;
    // The level to play next: the first not won in the pack in play, else in the first pack
    // that has one. Nothing when every level is won.
    std::optional<MapSpot> next;
    // Where the choice starts: the next level, else the level in play, else the first.
    MapSpot start;
    // The first level not won of the first pack after the one in play that has one.
    std::optional<MapSpot> afterPack;
};

// The shipped pack, the levels right in the user's level folder, each folder in it by name, then
// the child's own folders (today's review); packs without levels are left out.
LevelMap ReadMap(const std::filesystem::path& programFolder,
                 const std::filesystem::path& userLevels,
                 const std::optional<std::filesystem::path>& inPlay, const Progress& progress,
                 const std::vector<std::filesystem::path>& childFolders = {});

}  // namespace session
