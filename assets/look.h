// Measures and colours that the game, the editor and the art generator must agree on.
#pragma once

namespace look {

// A board cell is this many pixels square in both windows and in every tile picture.
inline constexpr int kCellPixels = 32;

struct Rgb {
    int red;
    int green;
    int blue;
};

// The brown of the game's top bar and of the editor's window.
inline constexpr Rgb kBrown{128, 64, 0};

}  // namespace look
