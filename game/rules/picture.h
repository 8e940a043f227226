// What a game cell shows. Rules tell tiles apart by comparing these identities, never pixels.
#pragma once

#include <cstdint>
#include <optional>

#include "level/tile.h"

namespace rules {

// ManStart is the man's picture before any key: it looks like Normal, yet is
// another picture, so a cell showing it stops being the man once the man picture changes.
enum class Picture : std::uint8_t {
    Empty,
    Grass,
    Boulder,
    Diamond,
    Place,
    ManStart,
    Normal,
    GoRight,
    GoLeft,
    PushRight,
    PushLeft,
    LetterA,
    LetterZ = LetterA + 25,
};

inline constexpr int kPictureCount = static_cast<int>(Picture::LetterZ) + 1;

constexpr bool IsLetter(Picture picture) {
    return picture >= Picture::LetterA && picture <= Picture::LetterZ;
}
constexpr Picture LetterPicture(int k) {
    return static_cast<Picture>(static_cast<int>(Picture::LetterA) + k - 1);
}
constexpr int LetterNumber(Picture letter) {
    return static_cast<int>(letter) - static_cast<int>(Picture::LetterA) + 1;
}

// The picture a level's tile shows when the level is loaded: the man shows manPicture, the man
// picture of the moment.
Picture PictureOf(level::Tile tile, Picture manPicture);
// The tile a picture shows: every man picture shows the man, and Empty no tile.
std::optional<level::Tile> TileOf(Picture picture);

}  // namespace rules
