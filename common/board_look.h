// Where the board's cells lie and the colours around them: the game, the editor and the art
// generator draw the same board and must agree on both.
#pragma once

#include "level/board.h"

namespace common {

// A board cell is this many pixels square at the windows' default size and in every 1× tile.
inline constexpr int kCellPixels = 32;
// The board's top edge in both client areas; the bars above it take the rows before.
inline constexpr int kBoardTop = 46;

// Cell c's top-left corner in client-area pixels at the default size.
constexpr int CellLeft(int cell) { return level::ColumnOf(cell) * kCellPixels; }
constexpr int CellTop(int cell) { return kBoardTop + level::RowOf(cell) * kCellPixels; }

// The cell under a point of a board whose top-left corner is the origin, cellPixels to a cell;
// 0 off the board.
constexpr int CellAt(int x, int y, int cellPixels = kCellPixels) {
    if (x < 0 || y < 0) return 0;
    const int column = x / cellPixels;
    const int row = y / cellPixels;
    if (column >= level::kColumns || row >= level::kRows) return 0;
    return level::CellIndex(row, column);
}

struct Rgb {
    int red;
    int green;
    int blue;
};

// The colour as a toolkit's colour type: To<QColor>(kBrown).
template <typename Colour>
Colour To(const Rgb& rgb) {
    return Colour(rgb.red, rgb.green, rgb.blue);
}

// The brown of the game's top bar and of the editor's window.
inline constexpr Rgb kBrown{128, 64, 0};
// The pond behind the game's board: its pale sky band and its water.
inline constexpr Rgb kPondSky{229, 255, 254};
inline constexpr Rgb kPondWater{128, 204, 230};

}  // namespace common
