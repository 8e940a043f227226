// The layout's zoom: the largest whole cell size that fits, and the design mapped by it.
#include "editor/editor_layout.h"

#include <algorithm>
#include <cmath>

namespace editor::layout {

// Each axis gives the cell size at which the design width or height would just fit the room, and
// the smaller one wins, so the whole design fits both ways. The result is clamped to kCellPixels:
// a room twice kClient in both directions gives cells of twice kCellPixels, and a room smaller
// than kClient still gets the default size.
Zoom Zoom::ToFit(QSize room) {
    Zoom zoom;
    const int byWidth = room.width() * common::kCellPixels / kClient.width();
    const int byHeight = room.height() * common::kCellPixels / kClient.height();
    zoom.cellPixels_ = std::max(common::kCellPixels, std::min(byWidth, byHeight));
    const QSize drawn(zoom.Scaled(kClient.width()), zoom.Scaled(kClient.height()));
    // Half the spare room on each side centres the drawing; it is clamped to 0 because the drawing
    // is larger than the room whenever the room is smaller than kClient.
    zoom.origin_ = QPoint(std::max(0, (room.width() - drawn.width()) / 2),
                          std::max(0, (room.height() - drawn.height()) / 2));
    return zoom;
}

int Zoom::Scaled(int design) const {
    return static_cast<int>(std::lround(double(design) * cellPixels_ / common::kCellPixels));
}

QRect Zoom::Map(const QRect& design) const {
    const QPoint topLeft(Scaled(design.left()), Scaled(design.top()));
    const QPoint bottomRight(Scaled(design.left() + design.width()),
                             Scaled(design.top() + design.height()));
    // Both corners are scaled from edges, not from the width, so two design rects that share an
    // edge still share it. The -1 is there because QRect's bottom-right is inclusive.
    return QRect(topLeft + origin_, bottomRight + origin_ - QPoint(1, 1));
}

int Zoom::MapLength(int design) const { return std::max(1, Scaled(design)); }

QPoint Zoom::Design(QPoint at) const {
    const QPoint inside = at - origin_;
    const auto back = [this](int pixels) {
        // This is the inverse of Scaled. Flooring keeps every pixel of a cell in that cell, and it
        // sends points left of or above the origin to negative design coordinates.
        return static_cast<int>(std::floor(double(pixels) * common::kCellPixels / cellPixels_));
    };
    return QPoint(back(inside.x()), back(inside.y()));
}

}  // namespace editor::layout
