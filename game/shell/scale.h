// How large the game's picture is drawn: the size of a board cell in window pixels, and the
// density of the screen under the window.
#pragma once

#include <QRect>
#include <QSize>

#include "common/board_look.h"

namespace shell {

// The picture is laid out in design pixels, those of the window at its default size. At a scale,
// a board cell is a whole number of window pixels, so every cell has the same size and the board
// stays a grid; every other length is the design length times the same factor, rounded. The
// screen's device pixel ratio multiplies it again for the pictures' own pixels.
class Scale {
  public:
    // The default size on an ordinary screen.
    Scale() = default;
    explicit Scale(int cellPixels, double devicePixelRatio = 1);

    // The largest scale at which a picture of design size fits into room (window pixels), but
    // never below the default size.
    static Scale ToFit(QSize room, QSize design, double devicePixelRatio);

    int cellPixels() const { return cellPixels_; }
    double devicePixelRatio() const { return devicePixelRatio_; }
    // Window pixels per design pixel.
    double factor() const { return cellPixels_ / double(common::kCellPixels); }
    // The pictures' own pixels per design pixel: which drawing fits.
    double deviceFactor() const { return factor() * devicePixelRatio_; }

    // A design coordinate in window pixels. Rects map their edges rather than their sizes, so
    // rects that touch in the design still touch.
    int Map(int design) const;
    QRect Map(const QRect& design) const;
    QSize Map(QSize design) const;
    // A design length in the pictures' own pixels.
    int DevicePixels(int design) const;
    // A font size, or any other length that need not be whole.
    double MapF(double design) const { return design * factor(); }

    bool operator==(const Scale& other) const = default;

  private:
    int cellPixels_ = common::kCellPixels;
    double devicePixelRatio_ = 1;
};

// The largest whole number of times design fits into room, and never less than once: the first
// size of the window, whose picture then keeps every pixel of its drawings sharp.
int WholeTimesWithin(QSize room, QSize design);

}  // namespace shell
