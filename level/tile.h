// The tile kinds a level can hold and their one-character codes in a level file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "level/word.h"

namespace level {

// Letters follow Place in alphabetical order so that LetterA + (k - 1) is the k-th letter.
enum class Tile : std::uint8_t {
    Grass,
    Boulder,
    Man,
    Diamond,
    Place,
    LetterA,
    LetterZ = LetterA + 25,
};

inline constexpr int kLetterCount = 26;

constexpr bool IsLetter(Tile tile) { return tile >= Tile::LetterA && tile <= Tile::LetterZ; }

// k runs from 1 ('a') to 26 ('z'), the index the letter templates carry.
constexpr Tile LetterTile(int k) {
    return static_cast<Tile>(static_cast<int>(Tile::LetterA) + k - 1);
}
constexpr int LetterNumber(Tile letter) {
    return static_cast<int>(letter) - static_cast<int>(Tile::LetterA) + 1;
}
// The lower-case letter a letter tile stands for; it is also its tile code.
constexpr char LetterTag(int k) { return LowerLetterOf(k); }

// The name of the k-th letter tile's picture file, without its extension: "letter_a" to "letter_z".
// The game's and the editor's pictures of the letters both go by it.
inline std::string LetterPictureName(int k) { return std::string("letter_") + LetterTag(k); }

// What a level file stores for an open cell. It names no tile, so it reads back as Empty.
inline constexpr char kEmptyCode = ' ';

// Codes compare exactly: "b" is the letter b, "B" a boulder. Anything else is no tile.
std::optional<Tile> TileFromCode(std::uint8_t code);
char CodeOf(Tile tile);

}  // namespace level
