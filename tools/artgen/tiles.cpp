// Tile pictures drawn pixel by pixel in the 16-colour palette; all ARGB32 with alpha 0 or 255.
#include "tools/artgen/tiles.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRect>
#include <QTransform>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "tools/artgen/fonts.h"
#include "tools/artgen/pixel_art.h"

namespace artgen {
namespace {

// How far a point lies inside the cell from its nearest edge, in design pixels: the centres of
// the outermost ring of pixels lie half a pixel in.
double Ring(QPointF p) { return std::min({p.x(), p.y(), 32 - p.x(), 32 - p.y()}); }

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

QImage Grass(int scale) {
    QImage image = Blank(scale);
    image.fill(Rgb(Ink::Green));
    // Each dash keeps one clear pixel around it, so no two dashes merge into a longer blot. The
    // dashes are placed on the design's grid, so every scale shows the same field.
    QImage taken = Blank(1);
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

QImage Boulder(int scale) {
    QImage image = Blank(scale);
    Disc(image, {16, 16}, 14, Rgb(Ink::Black));
    Disc(image, {16, 16}, 13, Rgb(Ink::Grey));
    // The silver body sits up and to the left, leaving a rim that thickens towards the shade.
    Disc(image, {15.45, 15.45}, 11.3, Rgb(Ink::Silver));
    QImage shine = Blank(scale);
    Disc(shine, {11.5, 11.5}, 6, Rgb(Ink::White));
    Disc(shine, {13.2, 13.2}, 6, kClear);
    QPainter(&image).drawImage(0, 0, shine);
    for (const QPoint speck : {QPoint(19, 21), QPoint(22, 17), QPoint(14, 23), QPoint(20, 12)}) {
        Dot(image, speck.x(), speck.y(), Rgb(Ink::Grey));
    }
    return image;
}

QImage Diamond(bool glint, int scale) {
    QImage image = Blank(scale);
    PaintEach(image, [](QPointF p) -> std::optional<QRgb> {
        // The taxicab distance from the middle: the outline and the rim are one design pixel each.
        const double d = std::abs(p.x() - 16) + std::abs(p.y() - 16);
        if (d > 16) return std::nullopt;
        return Rgb(d > 15 ? Ink::Black : d > 14 ? Ink::Teal : Ink::Cyan);
    });
    if (glint) Stroke(image, {7.5, 14.5}, {14.5, 7.5}, 1.6, Rgb(Ink::White));
    return image;
}

QImage GamePlace(int scale) {
    QImage image = Blank(scale);
    PaintEach(image, [](QPointF p) -> std::optional<QRgb> {
        const double ring = Ring(p);
        if (ring < 3) return Rgb(p.x() + p.y() < 32 ? Ink::Silver : Ink::Grey);
        return Rgb(ring < 4 ? Ink::Red : Ink::Blue);
    });
    return image;
}

QImage EditorPlace(int scale) {
    QImage image = Blank(scale);
    PaintEach(image, [](QPointF p) -> std::optional<QRgb> {
        const double ring = Ring(p);
        if (ring < 1) return std::nullopt;
        return Rgb(ring < 3 ? Ink::Yellow : ring < 5 ? Ink::Green : Ink::Silver);
    });
    return image;
}

QImage LetterKey(QChar letter, int scale) {
    constexpr int kCapTop = 3;
    constexpr int kBaseline = 27;  // first row below the letter
    constexpr double kMaxWidth = 25;
    const QFont font = LetterFont(200);
    QPainterPath h;
    h.addText(0, 0, font, QStringLiteral("H"));
    const double capScale = (kBaseline - kCapTop) / -h.boundingRect().top();
    QPainterPath glyph;
    glyph.addText(0, 0, font, QString(letter));
    const QRectF bounds = glyph.boundingRect();
    // Wide letters are narrowed rather than shrunk, so every letter keeps the full cap height.
    const double sx = std::min(capScale, kMaxWidth / bounds.width());
    // J hangs below the baseline in this face; it is squeezed to stand on it like the others.
    const bool hangs = letter == QChar('J');
    const double sy = hangs ? (kBaseline - kCapTop) / bounds.height() : capScale;
    QTransform place;
    place.translate(8 - bounds.left() * sx, hangs ? kBaseline - bounds.bottom() * sy : kBaseline);
    place.scale(sx, sy);
    const QImage mask = Coverage(place.map(glyph), {48, 32}, scale);

    int left = mask.width();
    int right = -1;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (qAlpha(mask.pixel(x, y)) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // Centre on the key face, design columns 1 to 29; whole device pixels, the odd one to the
    // right.
    const int shift = static_cast<int>(std::ceil((31.0 * scale - 1 - left - right) / 2));
    // Round letters overshoot the cap line and the baseline by a fraction of a pixel, which would
    // leave one-pixel spurs; only the tail of Q reaches below the baseline.
    const int lastRow = letter == QChar('Q') ? 28 : kBaseline - 1;
    QImage ink = Blank(scale);
    for (int y = kCapTop * scale; y < (lastRow + 1) * scale; ++y) {
        for (int x = left; x <= right; ++x) {
            if (qAlpha(mask.pixel(x, y)) != 0 && ink.valid(x + shift, y)) {
                ink.setPixel(x + shift, y, Rgb(Ink::Red));
            }
        }
    }
    Outline(ink, Rgb(Ink::Black));

    QImage image = Blank(scale);
    PaintEach(image, [&](QPointF p) -> std::optional<QRgb> {
        if (p.x() > 31 || p.y() > 31) return Rgb(Ink::Black);
        if (p.x() < 1 || p.y() < 1) return Rgb(Ink::White);
        if (p.x() > 30 || p.y() > 30) return Rgb(Ink::Grey);
        const QRgb letterInk = ink.pixel(qFloor(p.x() * scale), qFloor(p.y() * scale));
        return qAlpha(letterInk) ? letterInk : Rgb(Ink::Silver);
    });
    return image;
}

QImage Fish(int scale) {
    QImage image = Blank(scale);
    // The tail fin: five coloured bands from top to bottom.
    const Ink bands[] = {Ink::Red, Ink::Yellow, Ink::Green, Ink::Blue, Ink::Purple};
    const QPolygonF tail({{1, 4}, {11, 14}, {11, 18}, {1, 28}});
    PaintEach(image, [&](QPointF p) -> std::optional<QRgb> {
        if (!tail.containsPoint(p, Qt::OddEvenFill)) return std::nullopt;
        const int band = static_cast<int>(std::floor((p.y() - 4.5) * 5 / 24));
        return Rgb(bands[std::clamp(band, 0, 4)]);
    });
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

QImage EditorSky(int scale) {
    // The game's sky (229, 255, 254) deepening a little towards its water (128, 204, 230), so an
    // empty cell reads as open air at a glance, far from any green of the grass.
    const auto blend = [](double t) {
        return qRgb(qRound(229 + (128 - 229) * t), qRound(255 + (204 - 255) * t),
                    qRound(254 + (230 - 254) * t));
    };
    QImage image = Blank(scale);
    PaintEach(image, [&](QPointF p) -> std::optional<QRgb> {
        return blend(0.2 + 0.2 * std::clamp(p.y() - 0.5, 0.0, 31.0) / 31.0);
    });
    // A dotted line on the top and left edges: a stretch of empty cells still shows its grid, so a
    // teacher can count cells across open sky.
    for (int i = 0; i < 32; i += 2) {
        Dot(image, i, 0, blend(0.55));
        Dot(image, 0, i, blend(0.55));
    }
    return image;
}

QImage Eraser(int scale) {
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

    QImage image = Blank(scale);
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
