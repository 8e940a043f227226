// Mapping between tiles and their level-file codes.
#include "level/tile.h"

namespace level {

// Fixed codes are tried first, so 'B' is a boulder and 'b' the letter b; 'c' gives number 3 and so
// LetterA + 2. Any other byte, kEmptyCode included, gives nothing.
std::optional<Tile> TileFromCode(std::uint8_t code) {
    switch (code) {
        case '-': return Tile::Grass;
        case 'B': return Tile::Boulder;
        case 'M': return Tile::Man;
        case 'D': return Tile::Diamond;
        case 'P': return Tile::Place;
        default: break;
    }
    if (IsLowerLetter(static_cast<char>(code)))
        return LetterTile(LetterNumberOf(static_cast<char>(code)));
    return std::nullopt;
}

char CodeOf(Tile tile) {
    switch (tile) {
        case Tile::Grass: return '-';
        case Tile::Boulder: return 'B';
        case Tile::Man: return 'M';
        case Tile::Diamond: return 'D';
        case Tile::Place: return 'P';
        // Any other tile is read as a letter and turned back into its code, e.g. LetterA + 2 gives
        // 'c'.
        default: return LetterTag(LetterNumber(tile));
    }
}

}  // namespace level
