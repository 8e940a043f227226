// The pictures an editor cell can show, and how they map to the tiles of a level file.
#pragma once

#include <array>
#include <cstdint>

#include "level/board.h"
#include "level/tile.h"

namespace editor {

// One identity per template of the window. There is no Empty: every editor cell always shows
// one of these. The order mirrors level::Tile so the two convert by value.
enum class Picture : std::uint8_t {
    Grass,
    Boulder,
    Man,
    Diamond,
    LetterPlace,
    LetterA,
    LetterZ = LetterA + 25,
};

static_assert(static_cast<int>(Picture::LetterPlace) == static_cast<int>(level::Tile::Place));
static_assert(static_cast<int>(Picture::LetterZ) == static_cast<int>(level::Tile::LetterZ));

constexpr Picture LetterPicture(int k) {
    return static_cast<Picture>(static_cast<int>(Picture::LetterA) + k - 1);
}
constexpr level::Tile TileOf(Picture picture) { return static_cast<level::Tile>(picture); }
constexpr Picture PictureOf(level::Tile tile) { return static_cast<Picture>(tile); }

// Slot c is what cell Image1(c) shows; slot 0 is never drawn.
using Board = std::array<Picture, level::kSlotCount>;

}  // namespace editor
