// The game's pictures, loaded from the resources built into the program and made ready for the
// scale the window shows them at.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <array>
#include <future>
#include <optional>

#include "game/rules/picture.h"
#include "game/shell/scale.h"

namespace shell {

// Each picture is drawn at 1× to 4×. At a scale, the drawing of exactly that many pixels is shown
// as it is; between two, the larger drawing is reduced smoothly, and beyond 4× the 4× drawing is
// enlarged smoothly. A picture is made ready once per scale and kept while the window stays at
// that scale, so drawing the board never resizes a picture; what is ready for the default scale is
// kept too, as the small pictures of levels start from it.
class Pictures {
  public:
    Pictures();

    // The template picture a board slot shows, one cell large; null for Empty, which draws
    // nothing. A tile is read when first asked for: a level shows only a few of the 36, and
    // start-up is the time a child waits.
    const QPixmap& Of(rules::Picture picture, const Scale& scale = {}) const;
    const QPixmap& background(const Scale& scale = {}) const;
    const QPixmap& topBar(const Scale& scale = {}) const;
    // The hand over the top bar's hot areas, as large as the picture around it.
    const QCursor& hand(const Scale& scale = {}) const;
    // Every drawing of the icon, for the window and the desktop's many sizes.
    const QIcon& icon() const { return icon_; }

  private:
    // The pictures made ready for one scale, each when first asked for.
    struct Ready {
        Scale scale;
        std::array<QPixmap, rules::kPictureCount> tiles;
        QPixmap background;
        QPixmap topBar;
        std::optional<QCursor> hand;
    };
    // Those for the default scale, or for the scale the window shows now; those made for an
    // earlier scale are let go.
    Ready& At(const Scale& scale) const;

    mutable Ready atDefault_;
    mutable Ready atScale_;
    // Every first frame shows the background and the top bar, and reading the background is the
    // longest part of drawing that frame. Their 1× drawings are read on threads of their own while
    // the window is being built, which takes longer (the fonts, above all).
    mutable std::future<QImage> earlyBackground_;
    mutable std::future<QImage> earlyTopBar_;
    QIcon icon_;
};

}  // namespace shell
