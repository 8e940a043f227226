// Which picture each tile shows, and back.
#include "game/rules/picture.h"

namespace rules {

namespace {

// The tiles that show one picture of their own, whatever the man does.
struct TilePicture {
    level::Tile tile;
    Picture picture;
};
constexpr TilePicture kTilePictures[] = {
    {level::Tile::Grass, Picture::Grass},
    {level::Tile::Boulder, Picture::Boulder},
    {level::Tile::Diamond, Picture::Diamond},
    {level::Tile::Place, Picture::Place},
};

constexpr bool IsMan(Picture picture) {
    return picture >= Picture::ManStart && picture <= Picture::PushLeft;
}

}  // namespace

Picture PictureOf(level::Tile tile, Picture manPicture) {
    if (tile == level::Tile::Man) return manPicture;
    if (level::IsLetter(tile)) return LetterPicture(level::LetterNumber(tile));
    for (const TilePicture& entry : kTilePictures) {
        if (entry.tile == tile) return entry.picture;
    }
    return Picture::Empty;
}

std::optional<level::Tile> TileOf(Picture picture) {
    if (IsLetter(picture)) return level::LetterTile(LetterNumber(picture));
    if (IsMan(picture)) return level::Tile::Man;
    for (const TilePicture& entry : kTilePictures) {
        if (entry.picture == picture) return entry.tile;
    }
    return std::nullopt;
}

}  // namespace rules
