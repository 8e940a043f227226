// Thumbnails: the background under the board, then every cell's tile, all scaled down smoothly.
#include "game/shell/level_thumbnail.h"

#include <QPainter>
#include <cmath>

#include "game/shell/board_view.h"
#include "game/shell/pictures.h"
#include "level/board.h"

namespace shell {

// cellPixels is the logical side of one cell. The scaled tiles and ground start empty and are
// filled by ScaleFor on the first call to Of.
Thumbnails::Thumbnails(const Pictures& pictures, int cellPixels)
    : pictures_(pictures), cellPixels_(cellPixels) {}

QSize Thumbnails::size() const {
    return QSize(level::kColumns * cellPixels_, level::kRows * cellPixels_);
}

// Only pictures from index 1 up are scaled. Slot 0 stays null, so a cell holding picture 0 shows
// just the ground. The ground is the background's strip under the board, shrunk to the same cell
// size.
void Thumbnails::ScaleFor(int devicePixels) const {
    if (scaledFor_ == devicePixels) return;
    scaledFor_ = devicePixels;
    for (int i = 1; i < rules::kPictureCount; ++i) {
        tiles_[i] = pictures_.Of(static_cast<rules::Picture>(i))
                        .scaled(devicePixels, devicePixels, Qt::IgnoreAspectRatio,
                                Qt::SmoothTransformation);
    }
    const QRect cells(0, kBoardTop, level::kColumns * kCellSize, level::kRows * kCellSize);
    ground_ = pictures_.background().copy(cells).scaled(
        level::kColumns * devicePixels, level::kRows * devicePixels, Qt::IgnoreAspectRatio,
        Qt::SmoothTransformation);
}

QPixmap Thumbnails::Of(const session::StartingBoard& board, qreal pixelRatio) const {
    // With cellPixels 10 and ratio 1.25, the cell rounds to 13 device pixels. The ratio set below
    // is then 1.3, so each cell is still 10 logical pixels.
    const int cell = static_cast<int>(std::lround(cellPixels_ * pixelRatio));
    ScaleFor(cell);
    QPixmap thumbnail(ground_.size());
    QPainter painter(&thumbnail);
    painter.drawPixmap(0, 0, ground_);
    for (int c = 1; c <= level::kCellCount; ++c) {
        const QPixmap& tile = tiles_[static_cast<int>(board[c])];
        if (!tile.isNull())
            painter.drawPixmap(level::ColumnOf(c) * cell, level::RowOf(c) * cell, tile);
    }
    // Painting ends while the pixmap's ratio is still 1, so everything above was drawn in device
    // pixels.
    painter.end();
    thumbnail.setDevicePixelRatio(static_cast<qreal>(cell) / cellPixels_);
    return thumbnail;
}

}  // namespace shell
