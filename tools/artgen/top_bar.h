// The game's top-bar picture: a brown bar with the painted home, choose-level and check buttons.
#pragma once

#include <QImage>

namespace artgen {

// 646 × 53 design pixels, full colour.
QImage TopBar(int scale);

}  // namespace artgen
