// Tile pictures drawn pixel by pixel in the 16-colour palette; all ARGB32 with alpha 0 or 255.
#include "tools/artgen/tiles.h"

#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "tools/artgen/fonts.h"
#include "tools/artgen/pixel_art.h"

namespace artgen {
namespace {

// Distance of a pixel from the nearest edge of the cell: 0 on the outermost ring.
int Ring(int x, int y) { return std::min({x, y, 31 - x, 31 - y}); }

// A fixed linear congruential sequence: the grass is irregular yet the same on every run.
class Scatter {
  public:
    int Next(int bound) {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(bound));
    }

  private:
    std::uint32_t state_ = 20240607u;
};

}  // namespace

QImage Grass() {
    QImage image = Blank();
    image.fill(Rgb(Ink::Green));
    // Each dash keeps one clear pixel around it, so no two dashes merge into a longer blot.
    QImage taken = Blank();
    Scatter scatter;
    int dashes = 0;
    while (dashes < 22) {
        const int length = 2 + scatter.Next(9);
        const int x = scatter.Next(33 - length);
        const int y = scatter.Next(32);
        bool free = true;
        for (int i = x - 1; i <= x + length && free; ++i) {
            for (int j = y - 1; j <= y + 1 && free; ++j) {
                free = !taken.valid(i, j) || qAlpha(taken.pixel(i, j)) == 0;
            }
        }
        if (!free) continue;
        Box(image, x, y, x + length - 1, y, Rgb(Ink::DarkGreen));
        Box(taken, x, y, x + length - 1, y, Rgb(Ink::Black));
        ++dashes;
    }
    return image;
}

QImage Boulder() {
    QImage image = Blank();
    Disc(image, {16, 16}, 14, Rgb(Ink::Black));
    Disc(image, {16, 16}, 13, Rgb(Ink::Grey));
    // The silver body sits up and to the left, leaving a rim that thickens towards the shade.
    Disc(image, {15.45, 15.45}, 11.3, Rgb(Ink::Silver));
    QImage shine = Blank();
    Disc(shine, {11.5, 11.5}, 6, Rgb(Ink::White));
    Disc(shine, {13.2, 13.2}, 6, kClear);
    QPainter(&image).drawImage(0, 0, shine);
    for (const QPoint speck : {QPoint(19, 21), QPoint(22, 17), QPoint(14, 23), QPoint(20, 12)}) {
        Dot(image, speck.x(), speck.y(), Rgb(Ink::Grey));
    }
    return image;
}

QImage Diamond(bool glint) {
    QImage image = Blank();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Pixel centres sit on half pixels, so this taxicab distance from the middle is whole.
            const double d = std::abs(x + 0.5 - 16) + std::abs(y + 0.5 - 16);
            if (d > 16) continue;
            const Ink ink = d == 16 ? Ink::Black : d == 15 ? Ink::Teal : Ink::Cyan;
            image.setPixel(x, y, Rgb(ink));
        }
    }
    if (glint) Stroke(image, {7.5, 14.5}, {14.5, 7.5}, 1.6, Rgb(Ink::White));
    return image;
}

QImage GamePlace() {
    QImage image = Blank();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int ring = Ring(x, y);
            Ink ink = Ink::Blue;
            if (ring < 3) {
                ink = x + y < 31 ? Ink::Silver : Ink::Grey;
            } else if (ring == 3) {
                ink = Ink::Red;
            }
            image.setPixel(x, y, Rgb(ink));
        }
    }
    return image;
}

QImage EditorPlace() {
    QImage image = Blank();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int ring = Ring(x, y);
            if (ring == 0) continue;
            const Ink ink = ring <= 2 ? Ink::Yellow : ring <= 4 ? Ink::Green : Ink::Silver;
            image.setPixel(x, y, Rgb(ink));
        }
    }
    return image;
}

QImage LetterKey(QChar letter) {
    constexpr int kCapTop = 3;
    constexpr int kBaseline = 27;  // first row below the letter
    constexpr double kMaxWidth = 25;
    const QFont font = LetterFont(200);
    QPainterPath h;
    h.addText(0, 0, font, QStringLiteral("H"));
    const double scale = (kBaseline - kCapTop) / -h.boundingRect().top();
    QPainterPath glyph;
    glyph.addText(0, 0, font, QString(letter));
    const QRectF bounds = glyph.boundingRect();
    // Wide letters are narrowed rather than shrunk, so every letter keeps the full cap height.
    const double sx = std::min(scale, kMaxWidth / bounds.width());
    // J hangs below the baseline in this face; it is squeezed to stand on it like the others.
    const bool hangs = letter == QChar('J');
    const double sy = hangs ? (kBaseline - kCapTop) / bounds.height() : scale;
    QTransform place;
    place.translate(8 - bounds.left() * sx, hangs ? kBaseline - bounds.bottom() * sy : kBaseline);
    place.scale(sx, sy);
    const QImage mask = Coverage(place.map(glyph), {48, 32});

    int left = mask.width();
    int right = -1;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (qAlpha(mask.pixel(x, y)) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // Centre on the key face, columns 1 to 29.
    const int shift = 15 - (left + right) / 2;
    // Round letters overshoot the cap line and the baseline by a fraction of a pixel, which would
    // leave one-pixel spurs; only the tail of Q reaches below the baseline.
    const int lastRow = letter == QChar('Q') ? 28 : kBaseline - 1;
    QImage ink = Blank();
    for (int y = kCapTop; y <= lastRow; ++y) {
        for (int x = left; x <= right; ++x) {
            if (qAlpha(mask.pixel(x, y)) != 0) Dot(ink, x + shift, y, Rgb(Ink::Red));
        }
    }
    Outline(ink, Rgb(Ink::Black));

    QImage image = Blank();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            Ink edge = Ink::Silver;
            if (x == 31 || y == 31) {
                edge = Ink::Black;
            } else if (x == 0 || y == 0) {
                edge = Ink::White;
            } else if (x == 30 || y == 30) {
                edge = Ink::Grey;
            }
            const bool face = edge == Ink::Silver;
            image.setPixel(x, y, face && qAlpha(ink.pixel(x, y)) ? ink.pixel(x, y) : Rgb(edge));
        }
    }
    return image;
}

QImage Fish() {
    QImage image = Blank();
    // The tail fin: five coloured bands from top to bottom.
    const Ink bands[] = {Ink::Red, Ink::Yellow, Ink::Green, Ink::Blue, Ink::Purple};
    QImage tail = Blank();
    Polygon(tail, {{1, 4}, {11, 14}, {11, 18}, {1, 28}}, Rgb(Ink::White));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (qAlpha(tail.pixel(x, y)) == 0) continue;
            const int band = std::clamp((y - 4) * 5 / 24, 0, 4);
            image.setPixel(x, y, Rgb(bands[band]));
        }
    }
    Polygon(image, {{17, 23}, {24, 23}, {25, 29}}, Rgb(Ink::Red));
    Ellipse(image, {18.5, 15.5}, 11.5, 9.5, Rgb(Ink::Green));
    Disc(image, {27.5, 3.5}, 2.6, Rgb(Ink::White));
    Outline(image, Rgb(Ink::Blue));
    Disc(image, {23.5, 12.5}, 2.2, Rgb(Ink::Magenta));
    Dot(image, 24, 12, Rgb(Ink::Black));
    Box(image, 25, 19, 28, 19, Rgb(Ink::DarkGreen));
    // The gill: an arc behind the head.
    for (int y = 10; y <= 21; ++y) Dot(image, y < 13 || y > 18 ? 17 : 16, y, Rgb(Ink::DarkGreen));
    return image;
}

QImage EditorSky() {
    // The game's sky (229, 255, 254) deepening a little towards its water (128, 204, 230), so an
    // empty cell reads as open air at a glance, far from any green of the grass.
    const auto blend = [](double t) {
        return qRgb(qRound(229 + (128 - 229) * t), qRound(255 + (204 - 255) * t),
                    qRound(254 + (230 - 254) * t));
    };
    QImage image = Blank();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) image.setPixel(x, y, blend(0.2 + 0.2 * y / 31.0));
    }
    // A dotted line on the top and left edges: a stretch of empty cells still shows its grid, so a
    // teacher can count cells across open sky.
    for (int i = 0; i < 32; i += 2) {
        Dot(image, i, 0, blend(0.55));
        Dot(image, 0, i, blend(0.55));
    }
    return image;
}

QImage Eraser() {
    // A two-tone rubber eraser lying at a slant: a pink rubbing end and a blue sleeve.
    const QPointF centre(16, 16.5);
    const QPointF along(0.82, -0.57);  // towards the upper right
    const QPointF across(0.57, 0.82);  // towards the lower right
    const auto at = [&](double a, double b) { return centre + a * along + b * across; };
    constexpr double kHalfLength = 12.5;
    constexpr double kHalfWidth = 6.5;
    constexpr double kSleeveStart = 1.5;
    const QRgb pink = qRgb(255, 150, 190);
    const QRgb pinkShade = qRgb(214, 96, 140);
    const QRgb blue = qRgb(64, 120, 220);
    const QRgb blueShade = qRgb(36, 74, 160);

    QImage image = Blank();
    Polygon(image,
            {at(-kHalfLength, -kHalfWidth), at(kSleeveStart, -kHalfWidth),
             at(kSleeveStart, kHalfWidth), at(-kHalfLength, kHalfWidth)},
            pink);
    Polygon(image,
            {at(kSleeveStart, -kHalfWidth), at(kHalfLength, -kHalfWidth),
             at(kHalfLength, kHalfWidth), at(kSleeveStart, kHalfWidth)},
            blue);
    // The underside in shade gives the block its thickness.
    Polygon(image,
            {at(-kHalfLength, 2.5), at(kSleeveStart, 2.5), at(kSleeveStart, kHalfWidth),
             at(-kHalfLength, kHalfWidth)},
            pinkShade);
    Polygon(image,
            {at(kSleeveStart, 2.5), at(kHalfLength, 2.5), at(kHalfLength, kHalfWidth),
             at(kSleeveStart, kHalfWidth)},
            blueShade);
    Outline(image, Rgb(Ink::Black));
    // The seam between rubber and sleeve, and a glint along the top edge of the rubber.
    Stroke(image, at(kSleeveStart, -kHalfWidth + 0.5), at(kSleeveStart, kHalfWidth - 0.5), 1,
           Rgb(Ink::Black));
    Stroke(image, at(-kHalfLength + 2, -kHalfWidth + 1.5), at(-1.5, -kHalfWidth + 1.5), 1,
           Rgb(Ink::White));
    return image;
}

}  // namespace artgen
