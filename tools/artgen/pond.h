// The game window's background picture: a cartoon pond with the frog prince and his friends.
#pragma once

#include <QImage>

namespace artgen {

// 646 × 435 design pixels, full colour.
QImage PondBackground(int scale);

}  // namespace artgen
