// Small pictures of levels as they start, drawn from the level's own cells with the game's tiles,
// so a child knows a level by its look rather than by a file name.
#pragma once

#include <QPixmap>
#include <array>

#include "game/rules/picture.h"
#include "game/session/packs.h"

namespace shell {

class Pictures;

class Thumbnails {
  public:
    // Each cell of the board becomes cellPixels square.
    Thumbnails(const Pictures& pictures, int cellPixels);

    // In logical pixels; the picture itself is drawn at the given pixel density.
    QSize size() const;
    QPixmap Of(const session::StartingBoard& board, qreal pixelRatio) const;

  private:
    // The tiles and the ground scaled once for a density, as every thumbnail repeats them.
    void ScaleFor(int devicePixels) const;

    const Pictures& pictures_;
    int cellPixels_;
    mutable int scaledFor_ = 0;
    mutable std::array<QPixmap, rules::kPictureCount> tiles_;
    mutable QPixmap ground_;
};

}  // namespace shell
