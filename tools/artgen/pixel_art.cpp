// Per-pixel shape tests keep tiles free of antialiasing and make mirrored shapes mirror exactly.
#include "tools/artgen/pixel_art.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace artgen {
namespace {

template <typename Inside>
void PaintWhere(QImage& image, QRgb colour, Inside inside) {
    // The test gets each point as coordinates; PaintWhere returns the colour where it holds and
    // nothing elsewhere.
    PaintEach(image, [&](QPointF centre) -> std::optional<QRgb> {
        if (inside(centre.x(), centre.y())) return colour;
        return std::nullopt;
    });
}

double SegmentDistance(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // t is the projection of p onto ab, clamped to 0..1 so points past either end measure to the
    // nearer endpoint. For a = (0, 0), b = (4, 0) and p = (6, 3), t is 1.5, clamped to 1, giving
    // distance hypot(2, 3) ≈ 3.61. A zero-length segment measures to a.
    const double t =
        length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

}  // namespace

// The Ink value is used as an index into the palette, so the enumerators must follow the table's
// order.
QRgb Rgb(Ink ink) { return TilePalette()[static_cast<int>(ink)]; }

const QList<QRgb>& TilePalette() {
    // Sixteen opaque colours, then kClear at index 16; the table is built once on first use.
    static const QList<QRgb> table = {qRgb(0, 0, 0),
                                      qRgb(128, 0, 0),
                                      qRgb(0, 128, 0),
                                      qRgb(128, 128, 0),
                                      qRgb(0, 0, 128),
                                      qRgb(128, 0, 128),
                                      qRgb(0, 128, 128),
                                      qRgb(192, 192, 192),
                                      qRgb(128, 128, 128),
                                      qRgb(255, 0, 0),
                                      qRgb(0, 255, 0),
                                      qRgb(255, 255, 0),
                                      qRgb(0, 0, 255),
                                      qRgb(255, 0, 255),
                                      qRgb(0, 255, 255),
                                      qRgb(255, 255, 255),
                                      kClear};
    return table;
}

// Width and height are in design pixels; the device pixel ratio records the scale for later calls
// such as Box and Outline.
QImage Blank(int scale, int width, int height) {
    QImage image(width * scale, height * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(kClear);
    return image;
}

// The scale is read back from the image, so the drawing calls take only design coordinates.
int ScaleOf(const QImage& canvas) { return qRound(canvas.devicePixelRatio()); }

void Disc(QImage& image, QPointF centre, double radius, QRgb colour) {
    Ellipse(image, centre, radius, radius, colour);
}

void Ellipse(QImage& image, QPointF centre, double rx, double ry, QRgb colour) {
    PaintWhere(image, colour, [&](double x, double y) {
        const double dx = (x - centre.x()) / rx;
        const double dy = (y - centre.y()) / ry;
        return dx * dx + dy * dy <= 1.0;
    });
}

// Corners are inclusive design pixels: at scale 2, x0 = 3 and x1 = 4 fill device columns 6 through
// 9. Parts outside the image are clipped.
void Box(QImage& image, int x0, int y0, int x1, int y1, QRgb colour) {
    const int scale = ScaleOf(image);
    for (int y = std::max(0, y0 * scale); y <= std::min(image.height() - 1, (y1 + 1) * scale - 1);
         ++y) {
        for (int x = std::max(0, x0 * scale);
             x <= std::min(image.width() - 1, (x1 + 1) * scale - 1); ++x) {
            image.setPixel(x, y, colour);
        }
    }
}

void Stroke(QImage& image, QPointF from, QPointF to, double width, QRgb colour) {
    PaintWhere(image, colour, [&](double x, double y) {
        // Every point within half the width of the segment counts as inside, which gives the line
        // round ends.
        return SegmentDistance({x, y}, from, to) <= width / 2;
    });
}

void Polygon(QImage& image, const QList<QPointF>& corners, QRgb colour) {
    const QPolygonF polygon(corners);
    PaintWhere(image, colour, [&](double x, double y) {
        return polygon.containsPoint({x, y}, Qt::OddEvenFill);
    });
}

void Dot(QImage& image, int x, int y, QRgb colour) { Box(image, x, y, x, y, colour); }

// Only fully transparent pixels can become ink. A pixel becomes ink when any non-clear pixel lies
// within reach in a square around it, diagonals included; at scale 3 that reach is 3 device
// pixels, so the line is one design pixel thick.
void Outline(QImage& image, QRgb ink) {
    // Neighbours are tested on this copy; testing the image being changed would let fresh ink
    // count as shape and spread the outline further.
    const QImage before = image;
    const int reach = ScaleOf(image);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(before.pixel(x, y)) != 0) continue;
            bool touches = false;
            for (int dy = -reach; dy <= reach && !touches; ++dy) {
                for (int dx = -reach; dx <= reach && !touches; ++dx) {
                    touches = before.valid(x + dx, y + dy) && qAlpha(before.pixel(x + dx, y + dy));
                }
            }
            if (touches) image.setPixel(x, y, ink);
        }
    }
}

QImage Coverage(const QPainterPath& path, QSize size, int scale) {
    // Each device pixel is sampled 8 × 8 times, and a pixel is set only when at least 32 of the 64
    // samples are covered.
    constexpr int kSamples = 8;
    QImage mask = Blank(scale, size.width(), size.height());
    QImage fine(mask.size() * kSamples, QImage::Format_Grayscale8);
    fine.fill(0);
    {
        QPainter painter(&fine);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // The path is in design units; scaling by kSamples * scale maps it onto the fine grid.
        painter.scale(kSamples * scale, kSamples * scale);
        painter.fillPath(path, Qt::white);
    }
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                const uchar* row = fine.constScanLine(y * kSamples + sy) + x * kSamples;
                covered += std::count_if(row, row + kSamples, [](uchar v) { return v != 0; });
            }
            if (covered * 2 >= kSamples * kSamples) mask.setPixel(x, y, qRgb(255, 255, 255));
        }
    }
    return mask;
}

QImage Indexed(const QImage& argb, const QList<QRgb>& table) {
    QImage out(argb.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            // Any fully transparent pixel maps to kClear whatever its RGB, so transparent pixels
            // never need their own table entries.
            const QRgb key = qAlpha(pixel) == 0 ? kClear : pixel;
            const qsizetype index = table.indexOf(key);
            // A pixel whose colour is not in the table, or that is partly transparent as
            // antialiasing would leave it, aborts the program instead of being rounded to a nearby
            // colour.
            if (index < 0 || (qAlpha(pixel) != 0 && qAlpha(pixel) != 255)) {
                std::fprintf(stderr, "artgen: pixel (%d, %d) #%08x is outside the colour table\n",
                             x, y, pixel);
                std::abort();
            }
            out.setPixel(x, y, static_cast<uint>(index));
        }
    }
    return out;
}

QList<QRgb> ColoursOf(const QImage& argb) {
    QList<QRgb> table;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            const QRgb key = qAlpha(pixel) == 0 ? kClear : pixel;
            // Colours are gathered in the order first met, row by row, with all fully transparent
            // pixels merged into kClear; the result suits Indexed for the same image.
            if (!table.contains(key)) table.append(key);
        }
    }
    return table;
}

QPainterPath ClosedPolygon(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    // The list must hold at least one corner, since the first one is dereferenced without a check.
    path.moveTo(*corners.begin());
    for (auto corner = corners.begin() + 1; corner != corners.end(); ++corner) path.lineTo(*corner);
    path.closeSubpath();
    return path;
}

}  // namespace artgen
