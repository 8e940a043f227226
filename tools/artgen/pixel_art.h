// Pixel-exact drawing for tile pictures: the 16-colour palette, shapes decided per pixel centre,
// outlines and the indexed images the tiles are stored as.
#pragma once

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRgb>
#include <initializer_list>
#include <optional>

namespace artgen {

// Index order of the standard 16-colour palette; a tile's colour table uses exactly this order.
enum class Ink {
    Black,
    DarkRed,
    DarkGreen,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Grey,
    Red,
    Green,
    Yellow,
    Blue,
    Magenta,
    Cyan,
    White
};

QRgb Rgb(Ink ink);
// The 16 palette colours followed by one fully transparent entry.
const QList<QRgb>& TilePalette();

inline constexpr QRgb kClear = 0x00000000;

// Every picture is drawn for its size at the default scale, in design pixels, and can be drawn
// at a whole-number scale as well: each design pixel then covers scale × scale device pixels and
// every shape is decided anew at the finer grid, so an enlarged picture is drawn, not blown up.
// A canvas carries its scale as its device pixel ratio; a 1-pixel line of the design is `scale`
// device pixels wide.
inline constexpr int kScales[] = {1, 2, 3, 4};

// A fully transparent ARGB32 canvas of width × height design pixels at scale; every shape below
// paints whole device pixels only.
QImage Blank(int scale, int width = 32, int height = 32);
int ScaleOf(const QImage& canvas);

// Sets each device pixel of image to the colour that colourAt gives for the pixel's centre in
// design pixels, or leaves it where colourAt gives none.
template <typename ColourAt>
void PaintEach(QImage& image, ColourAt colourAt) {
    const double scale = image.devicePixelRatio();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (const std::optional<QRgb> colour =
                    colourAt(QPointF((x + 0.5) / scale, (y + 0.5) / scale))) {
                image.setPixel(x, y, *colour);
            }
        }
    }
}

// Shapes cover the pixels whose centres lie inside them, so a shape and its mirror image
// rasterise to mirrored pixels. Coordinates are design pixels.
void Disc(QImage& image, QPointF centre, double radius, QRgb colour);
void Ellipse(QImage& image, QPointF centre, double rx, double ry, QRgb colour);
void Box(QImage& image, int x0, int y0, int x1, int y1, QRgb colour);  // both corners included
void Stroke(QImage& image, QPointF from, QPointF to, double width, QRgb colour);
void Polygon(QImage& image, const QList<QPointF>& corners, QRgb colour);

// A closed outline through straight edges, for the painted pictures.
QPainterPath ClosedPolygon(std::initializer_list<QPointF> corners);
// One design pixel.
void Dot(QImage& image, int x, int y, QRgb colour);

// Paints `ink` on every transparent pixel within one design pixel of an opaque one, across or
// diagonally: a 1-pixel outline at the default scale, as wide as the design's lines at any other.
void Outline(QImage& image, QRgb ink);

// Which device pixels a path (in design pixels) covers by at least half, found by sampling each
// pixel 8 × 8 times; a canvas of size design pixels at scale.
QImage Coverage(const QPainterPath& path, QSize size, int scale);

// The same pixels as an 8-bit indexed image over `table`; every pixel must be opaque with a colour
// in the table, or fully transparent with a transparent entry in the table.
QImage Indexed(const QImage& argb, const QList<QRgb>& table);
// A colour table holding the distinct colours of `argb` in the order they first appear.
QList<QRgb> ColoursOf(const QImage& argb);

}  // namespace artgen
