// The children's pictures: friendly animal faces a child finds without reading, each in its own
// bright colour so that no two look alike at a glance.
#pragma once

#include <QImage>

namespace artgen {

// Every face is a square of this many design pixels, on a transparent ground.
inline constexpr int kFaceSize = 64;

// Face k of the game's list of faces (family::kFaces), drawn at scale.
QImage Face(int k, int scale);

}  // namespace artgen
