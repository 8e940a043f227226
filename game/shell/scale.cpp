// Design pixels to window pixels, and the scale that fits a window.
#include "game/shell/scale.h"

#include <QtMath>
#include <algorithm>

namespace shell {

Scale::Scale(int cellPixels, double devicePixelRatio)
    : cellPixels_(cellPixels), devicePixelRatio_(devicePixelRatio) {}

// Integer division keeps a cell a whole number of pixels; the smaller of the two ratios makes the
// picture fit both ways, and the result never drops below kCellPixels.
Scale Scale::ToFit(QSize room, QSize design, double devicePixelRatio) {
    const int across = room.width() * common::kCellPixels / design.width();
    const int down = room.height() * common::kCellPixels / design.height();
    return Scale(std::max(common::kCellPixels, std::min(across, down)), devicePixelRatio);
}

int Scale::Map(int design) const {
    return qRound(double(design) * cellPixels_ / common::kCellPixels);
}

// Mapping both edges and taking their difference keeps rects that touch in the design touching
// after rounding.
QRect Scale::Map(const QRect& design) const {
    const int left = Map(design.x());
    const int top = Map(design.y());
    return QRect(left, top, Map(design.x() + design.width()) - left,
                 Map(design.y() + design.height()) - top);
}

QSize Scale::Map(QSize design) const { return QSize(Map(design.width()), Map(design.height())); }

// Room 1300×700 for design 620×340 gives min(2, 2) = 2; a room smaller than design still gives 1.
int WholeTimesWithin(QSize room, QSize design) {
    return std::max(1, std::min(room.width() / design.width(), room.height() / design.height()));
}

int Scale::DevicePixels(int design) const { return qRound(design * deviceFactor()); }

}  // namespace shell
