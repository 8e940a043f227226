// Pixel-exact drawing for tile pictures: the 16-colour palette, shapes decided per pixel centre,
// outlines and the indexed images the tiles are stored as.
#pragma once

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRgb>
#include <initializer_list>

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

// A fully transparent ARGB32 canvas; every shape below paints whole pixels only.
QImage Blank(int width = 32, int height = 32);

// Shapes cover the pixels whose centres (x + 0.5, y + 0.5) lie inside them, so a shape and its
// mirror image rasterise to mirrored pixels.
void Disc(QImage& image, QPointF centre, double radius, QRgb colour);
void Ellipse(QImage& image, QPointF centre, double rx, double ry, QRgb colour);
void Box(QImage& image, int x0, int y0, int x1, int y1, QRgb colour);  // both corners included
void Stroke(QImage& image, QPointF from, QPointF to, double width, QRgb colour);
void Polygon(QImage& image, const QList<QPointF>& corners, QRgb colour);

// A closed outline through straight edges, for the painted pictures.
QPainterPath ClosedPolygon(std::initializer_list<QPointF> corners);
void Dot(QImage& image, int x, int y, QRgb colour);

// Paints `ink` on every transparent pixel that touches an opaque one (8-neighbourhood).
void Outline(QImage& image, QRgb ink);

// Which pixels a path covers by at least half, found by sampling each pixel 8 × 8 times.
QImage Coverage(const QPainterPath& path, QSize size);

// The same pixels as an 8-bit indexed image over `table`; every pixel must be opaque with a colour
// in the table, or fully transparent with a transparent entry in the table.
QImage Indexed(const QImage& argb, const QList<QRgb>& table);
// A colour table holding the distinct colours of `argb` in the order they first appear.
QList<QRgb> ColoursOf(const QImage& argb);

}  // namespace artgen
