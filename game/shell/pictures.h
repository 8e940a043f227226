// The game's pictures, loaded once from the resources built into the program.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <array>

#include "game/rules/picture.h"

namespace shell {

class Pictures {
  public:
    Pictures();

    // The template picture a board slot shows; null for Empty, which draws nothing. A tile is
    // read when first asked for: a level shows only a few of the 36, and start-up is the
    // time a child waits.
    const QPixmap& Of(rules::Picture picture) const;
    const QPixmap& background() const { return background_; }
    const QPixmap& topBar() const { return topBar_; }
    const QCursor& hand() const { return hand_; }
    const QIcon& icon() const { return icon_; }

  private:
    mutable std::array<QPixmap, rules::kPictureCount> tiles_;
    QPixmap background_;
    QPixmap topBar_;
    QCursor hand_;
    QIcon icon_;
};

}  // namespace shell
