// Figures are drawn as coloured parts first and outlined in black afterwards, so every pose gets
// the same 1-pixel outline; faces go on last, over the filled head.
#include "tools/artgen/figures.h"

#include <QStringList>

#include "tools/artgen/pixel_art.h"

namespace artgen {
namespace {

const QRgb kBlack = Rgb(Ink::Black);

// The head, neck and body of the profile poses; the legs stride the same way in both.
QImage ProfileBody(int scale) {
    QImage image = Blank(scale);
    Disc(image, {16, 7.5}, 6.3, Rgb(Ink::Yellow));
    Dot(image, 22, 8, Rgb(Ink::Yellow));
    Box(image, 15, 13, 17, 15, Rgb(Ink::Red));
    Box(image, 14, 15, 18, 23, Rgb(Ink::Red));
    Stroke(image, {15, 23.5}, {10.5, 29}, 3.2, Rgb(Ink::Navy));
    Stroke(image, {17.5, 23.5}, {21.5, 29}, 3.2, Rgb(Ink::Navy));
    Box(image, 8, 29, 12, 30, kBlack);
    Box(image, 20, 29, 25, 30, kBlack);
    return image;
}

void ProfileFace(QImage& image) {
    Box(image, 19, 4, 20, 6, kBlack);
    for (const QPoint p : {QPoint(17, 10), QPoint(18, 11), QPoint(19, 11), QPoint(20, 10)}) {
        Dot(image, p.x(), p.y(), kBlack);
    }
}

// Rows of '#' (black), 'o' (white) and '.' (transparent), placed with their top-left at `at`.
QImage FromRows(const QStringList& rows, QPoint at, int size, int scale) {
    QImage image = Blank(scale, size, size);
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < rows[y].size(); ++x) {
            const QChar c = rows[y][x];
            if (c == '#') Dot(image, at.x() + x, at.y() + y, kBlack);
            if (c == 'o') Dot(image, at.x() + x, at.y() + y, Rgb(Ink::White));
        }
    }
    return image;
}

}  // namespace

QImage ManNormal(int scale) {
    QImage image = Blank(scale);
    Disc(image, {16, 7.5}, 6.3, Rgb(Ink::Yellow));
    Box(image, 14, 13, 17, 15, Rgb(Ink::Red));
    Box(image, 11, 15, 20, 23, Rgb(Ink::Red));
    Stroke(image, {12, 16.5}, {5, 24}, 3, Rgb(Ink::Red));
    Stroke(image, {20, 16.5}, {27, 24}, 3, Rgb(Ink::Red));
    Disc(image, {4.5, 24.5}, 1.8, Rgb(Ink::Yellow));
    Disc(image, {27.5, 24.5}, 1.8, Rgb(Ink::Yellow));
    Stroke(image, {13.5, 23.5}, {10, 29}, 3.2, Rgb(Ink::Navy));
    Stroke(image, {18.5, 23.5}, {22, 29}, 3.2, Rgb(Ink::Navy));
    Box(image, 7, 29, 11, 30, kBlack);
    Box(image, 20, 29, 24, 30, kBlack);
    Outline(image, kBlack);
    Box(image, 13, 5, 13, 6, kBlack);
    Box(image, 18, 5, 18, 6, kBlack);
    Box(image, 15, 8, 16, 8, Rgb(Ink::Red));
    Dot(image, 12, 9, kBlack);
    Dot(image, 19, 9, kBlack);
    Box(image, 13, 10, 18, 10, kBlack);
    return image;
}

QImage ManGoRight(int scale) {
    QImage image = ProfileBody(scale);
    Outline(image, kBlack);
    ProfileFace(image);
    // The arm hangs along the body: a narrow U whose inside keeps the shirt's red.
    Box(image, 15, 16, 15, 22, kBlack);
    Box(image, 17, 16, 17, 22, kBlack);
    Dot(image, 16, 23, kBlack);
    Dot(image, 16, 22, Rgb(Ink::Yellow));
    return image;
}

QImage ManPushRight(int scale) {
    QImage image = ProfileBody(scale);
    Stroke(image, {17, 17.5}, {29, 17.5}, 3, Rgb(Ink::Red));
    Box(image, 29, 16, 31, 19, Rgb(Ink::Yellow));
    Outline(image, kBlack);
    ProfileFace(image);
    return image;
}

QImage StickMan(int scale) {
    QImage image = Blank(scale);
    const QRgb red = Rgb(Ink::Red);
    Disc(image, {16, 7}, 5.6, Rgb(Ink::Yellow));
    Stroke(image, {16, 13}, {16, 22}, 2, red);
    Stroke(image, {16, 15}, {9, 17.5}, 2, red);
    Stroke(image, {9, 17.5}, {7, 11}, 2, red);
    Stroke(image, {16, 15}, {23, 17.5}, 2, red);
    Stroke(image, {23, 17.5}, {25, 11}, 2, red);
    Stroke(image, {16, 22}, {10, 25}, 2, red);
    Stroke(image, {10, 25}, {10, 30}, 2, red);
    Stroke(image, {16, 22}, {22, 25}, 2, red);
    Stroke(image, {22, 25}, {22, 30}, 2, red);
    Outline(image, kBlack);
    Box(image, 13, 5, 13, 6, kBlack);
    Box(image, 18, 5, 18, 6, kBlack);
    Box(image, 15, 9, 16, 9, kBlack);
    Box(image, 15, 11, 16, 11, kBlack);
    Dot(image, 14, 10, kBlack);
    Dot(image, 17, 10, kBlack);
    Box(image, 15, 10, 16, 10, red);
    return image;
}

QImage HandCursor(int scale) {
    // The index finger's tip is the hot spot: column 12 is the '#' at the top left of the tip.
    return FromRows(
        {
            "........##.........", ".......#oo#........", ".......#oo#........",
            ".......#oo#........", ".......#oo#........", ".......#oo###......",
            ".......#oo#oo###...", ".......#oo#oo#oo###", ".......#oo#oo#oo#o#",
            "..###..#oo#oo#oo#o#", ".#ooo#.#oooooooooo#", ".#oooo##oooooooooo#",
            "..#ooooooooooooooo#", "...#oooooooooooooo#", "....#ooooooooooooo#",
            ".....#ooooooooooo#.", "......############.", "......############.",
            "......############.",
        },
        {4, 9}, 32, scale);
}

QImage EditorIcon(int scale) {
    const QRgb steel = qRgb(70, 130, 180);
    QImage image = Blank(scale, 20, 20);
    Polygon(image, {{3, 2}, {12, 2}, {16, 6}, {16, 18}, {3, 18}}, Rgb(Ink::White));
    Outline(image, steel);
    // The folded corner: a small triangle turned down over the sheet.
    Polygon(image, {{12, 2}, {12, 6}, {16, 6}}, qRgb(214, 226, 238));
    Stroke(image, {12.5, 2}, {12.5, 6.5}, 1, steel);
    Stroke(image, {12, 6.5}, {16, 6.5}, 1, steel);
    for (int y : {5, 8, 11, 14}) Box(image, 5, y, y < 8 ? 10 : 13, y, steel);
    // The pencil runs from the upper right down to its tip at the lower left.
    Stroke(image, {19.5, 9.5}, {12, 17}, 3.2, qRgb(255, 214, 0));
    Stroke(image, {19.5, 10.5}, {13, 17}, 1, qRgb(255, 140, 0));
    Polygon(image, {{10.5, 19.5}, {11, 16}, {14, 19}}, qRgb(240, 200, 150));
    Polygon(image, {{9.5, 20}, {10.5, 18.2}, {11.8, 19.5}}, Rgb(Ink::Black));
    return image;
}

}  // namespace artgen
