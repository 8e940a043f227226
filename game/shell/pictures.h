// The game's pictures, loaded from the resources built into the program and made ready for the
// scale the window shows them at.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <array>
#include <future>
#include <optional>
#include <vector>

#include "game/rules/picture.h"
#include "game/shell/scale.h"

namespace shell {

// Each picture is drawn at 1× to 4×. At a scale, the drawing of exactly that many pixels is shown
// as it is; between two, the larger drawing is reduced smoothly, and beyond 4× the 4× drawing is
// enlarged smoothly. A picture is made ready once per scale and kept while the window stays at
// that scale, so drawing the board never resizes a picture; what is ready for the default scale is
// kept too, as the small pictures of levels start from it. Each is decoded straight into the
// format it is drawn in, and only the size shown is kept.
class Pictures {
  public:
    Pictures();
    // Waits for the pictures still being made ready: they are made for this object.
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // Starts making the background, the top bar and the tiles ready at the scale before ready
    // for scale, on a thread of its own. The window asks as soon as its scale changes, before it
    // lays itself out again, so that the frame at the new size finds them decoded, or nearly.
    void Prepare(const Scale& scale);

    // The template picture a board slot shows, one cell large; null for Empty, which draws
    // nothing. A tile is read when first asked for: a level shows only a few of the 36, and
    // start-up is the time a child waits.
    const QPixmap& Of(rules::Picture picture, const Scale& scale = {}) const;
    // These two wait for Prepare when it is making that scale ready.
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

    // What Prepare decodes, away from the window's thread.
    struct Decoded {
        QImage background;
        QImage topBar;
        std::vector<std::pair<rules::Picture, QImage>> tiles;
    };
    struct Preparing {
        int job = 0;
        Scale scale;
        std::future<Decoded> decoded;
    };
    // The thread of job is done, or about to be: keeps what it made if its scale is still the one
    // asked for last, else lets it go.
    void TakePrepared(int job) const;
    // Waits for Prepare if it is making scale ready.
    void AwaitPrepared(const Scale& scale) const;

    mutable Ready atDefault_;
    mutable Ready atScale_;
    // Every first frame shows the background and the top bar, and reading the background is the
    // longest part of drawing that frame. Their 1× drawings are read on threads of their own while
    // the window is being built, which takes longer (the fonts, above all).
    mutable std::future<QImage> earlyBackground_;
    mutable std::future<QImage> earlyTopBar_;
    QIcon icon_;
    // Receives the threads' word that they are done; gone with this object, and their word with it.
    QObject mailbox_;
    mutable std::optional<Preparing> preparing_;
    // Superseded while still decoding; kept until done, as letting go of one waits for it.
    mutable std::vector<Preparing> abandoned_;
    int jobs_ = 0;
};

}  // namespace shell
