// The game window's background picture: a cartoon pond with the frog prince and his friends.
#pragma once

#include <QImage>

namespace artgen {

// 646 × 435, full colour.
QImage PondBackground();

}  // namespace artgen
