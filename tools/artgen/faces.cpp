// Each face is painted smooth on a round ground of its own colour: big eyes with a gleam, a smile
// and pink cheeks on every one, so they all look kind; ears, snouts and markings tell them apart.
#include "tools/artgen/faces.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <functional>

namespace artgen {
namespace {

// Drawing units are the 64-unit design square, not device pixels; Face sets the image's device
// pixel ratio, so the painter scales every coordinate and this pen width by the scale.
const QColor kInk(60, 36, 24);
constexpr double kLine = 1.6;

// Parts are filled and outlined in the same dark brown, so the faces read as one family.
void Fill(QPainter& p, const QPainterPath& path, const QColor& colour, bool outlined = true) {
    // Fill leaves this pen and brush set on the painter, so any later drawLine must set its own
    // pen first, as the stripes in Cat and Tiger and the lines in Whiskers do.
    p.setPen(outlined ? QPen(kInk, kLine, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                      : QPen(Qt::NoPen));
    p.setBrush(colour);
    p.drawPath(path);
}

// This Spot only builds the ellipse path; the overload below paints it, and Dog uses this one
// directly to fill the tongue with an outline.
QPainterPath Spot(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath Triangle(QPointF a, QPointF b, QPointF c) {
    QPainterPath path(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    return path;
}

void Spot(QPainter& p, QPointF centre, double rx, double ry, const QColor& colour,
          bool outlined = true) {
    Fill(p, Spot(centre, rx, ry), colour, outlined);
}

// Round dark eyes with a white gleam, looking at the child.
void Eyes(QPainter& p, double y, double apart = 7.5, double size = 3.4) {
    // Side -1 and +1 mirror each part about x = 32, the middle of the 64-unit square; with apart
    // 7.5 the eyes sit at x 24.5 and 39.5.
    for (const double side : {-1.0, 1.0}) {
        const QPointF centre(32 + side * apart, y);
        Spot(p, centre, size, size * 1.1, kInk, false);
        // The gleam is drawn after the eye, up and to the left; with size 3.4 it is offset by
        // (-1.19, -1.36) and has radius about 1.29.
        Spot(p, centre + QPointF(-size * 0.35, -size * 0.4), size * 0.38, size * 0.38, Qt::white,
             false);
    }
}

void Cheeks(QPainter& p, double y, double apart = 12.5) {
    for (const double side : {-1.0, 1.0}) {
        // An alpha of 150 lets the fur show through, so the cheeks tint the colour under them
        // rather than covering it.
        Spot(p, {32 + side * apart, y}, 3.2, 2.2, QColor(255, 120, 140, 150), false);
    }
}

// The mouth is two quadratic curves meeting at centre, each bowing width * 0.8 downward. For Cat,
// centre (32, 43) and width 3.5, it runs from (28.5, 43) through control (30.25, 45.8) to (32,
// 43), then on to (35.5, 43).
void Grin(QPainter& p, QPointF centre, double width) {
    QPainterPath smile(centre + QPointF(-width, 0));
    smile.quadTo(centre + QPointF(-width / 2, width * 0.8), centre);
    smile.quadTo(centre + QPointF(width / 2, width * 0.8), centre + QPointF(width, 0));
    p.setPen(QPen(kInk, kLine, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // With no brush the open smile path is only stroked; any brush left over from Fill would fill
    // it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
}

void Nose(QPainter& p, QPointF centre, double rx = 2.6, const QColor& colour = QColor(60, 36, 24)) {
    // The nose is always wider than tall, with ry = 0.7 * rx.
    Spot(p, centre, rx, rx * 0.7, colour, false);
}

void Whiskers(QPainter& p, double y) {
    p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap));
    for (const double side : {-1.0, 1.0}) {
        for (const double tilt : {-2.5, 1.0}) {
            // Each side gets two lines from 8 to 19 units off the middle. The inner end moves only
            // 0.3 of the tilt, so the lines fan out; with y 42 and tilt -2.5 the right one runs
            // from (40, 41.25) to (51, 39.5).
            p.drawLine(QPointF(32 + side * 8, y + tilt * 0.3), QPointF(32 + side * 19, y + tilt));
        }
    }
}

// Both ears, drawn mirrored; `ear` paints the left one, and the painter flips it for the right.
void BothEars(QPainter& p, const std::function<void(QPainter&)>& ear) {
    // The left ear is drawn unflipped first; after it, translate(64, 0) with scale(-1, 1) maps x
    // to 64 - x, so an ear point at x 14 lands at x 50.
    ear(p);
    p.save();
    p.translate(64, 0);
    p.scale(-1, 1);
    ear(p);
    // Restoring removes the flip before the rest of the face is drawn.
    p.restore();
}

void Cat(QPainter& p) {
    const QColor fur(150, 150, 165);
    // The ears come before the head, so the head covers their bases and its outline cuts across
    // them.
    BothEars(p, [&](QPainter& q) {
        Fill(q, Triangle({14, 30}, {16, 10}, {29, 22}), fur);
        Fill(q, Triangle({17.5, 25}, {18, 15}, {25, 21.5}), QColor(255, 170, 185), false);
    });
    Spot(p, {32, 37}, 20, 17.5, fur);
    // Stripes on the forehead make it a cat, not a mouse.
    p.setPen(QPen(QColor(90, 90, 110), 2.2, Qt::SolidLine, Qt::RoundCap));
    // The three stripes run at x 28, 32 and 36, from y 21 to 26, over the head fill.
    for (const double x : {-4.0, 0.0, 4.0}) p.drawLine(QPointF(32 + x, 21), QPointF(32 + x, 26));
    Eyes(p, 34);
    Nose(p, {32, 40.5}, 2.2, QColor(240, 110, 140));
    Grin(p, {32, 43}, 3.5);
    Whiskers(p, 42);
    Cheeks(p, 44);
}

void Dog(QPainter& p) {
    const QColor fur(215, 160, 95);
    // Here the head is drawn before the ears, so the floppy ears lie over the sides of the head.
    Spot(p, {32, 36}, 19, 18, fur);
    BothEars(p, [](QPainter& q) {
        QPainterPath ear(QPointF(17, 21));
        // Two cubic curves run from (17, 21) down to (10, 44) and back up to (21, 24);
        // closeSubpath joins this end to the start.
        ear.cubicTo(6, 20, 5, 40, 10, 44);
        ear.cubicTo(15, 46, 18, 34, 21, 24);
        ear.closeSubpath();
        Fill(q, ear, QColor(120, 72, 36));
    });
    Spot(p, {32, 43}, 9.5, 7.5, QColor(250, 232, 205));
    // The patch is centred near the left eye at (24.5, 33) and drawn before Eyes, so the eye sits
    // on top of it.
    Spot(p, {24.5, 32}, 5.5, 5, QColor(120, 72, 36), false);  // a patch round one eye
    Eyes(p, 33, 7.5);
    Nose(p, {32, 40}, 3.6);
    Grin(p, {32, 45}, 3.8);
    // The tongue is drawn after the grin so it hangs over the mouth line.
    Fill(p, Spot({32, 49}, 2.4, 3), QColor(240, 90, 110));  // the tongue
    Cheeks(p, 44, 13.5);
}

void Rabbit(QPainter& p) {
    const QColor fur(250, 250, 252);
    BothEars(p, [&](QPainter& q) {
        // The ear ellipse is 13 tall around y 14, so it reaches up to y 1, near the top of the
        // square.
        Fill(q, Spot({24, 14}, 5, 13), fur);
        Fill(q, Spot({24, 15}, 2.5, 9.5), QColor(255, 165, 185), false);
    });
    Spot(p, {32, 40}, 18.5, 16.5, fur);
    Eyes(p, 37, 7.5);
    Nose(p, {32, 43}, 2.2, QColor(240, 110, 140));
    Grin(p, {32, 45.5}, 3.2);
    QPainterPath teeth;  // two front teeth
    teeth.addRect(30, 47.5, 4, 3.5);
    // The open line down x 32 adds no area to the fill, but its outline splits the white rectangle
    // into two teeth.
    teeth.moveTo(32, 47.5);
    teeth.lineTo(32, 50.5);
    Fill(p, teeth, Qt::white);
    Cheeks(p, 46, 12);
}

// The inner disc is 0.55 of the radius and sits 0.5 down and right. It has no outline, so only the
// outer ring carries the ink line.
void RoundEars(QPainter& p, const QColor& outer, const QColor& inner, double y = 20, double x = 15,
               double r = 7) {
    BothEars(p, [&](QPainter& q) {
        Fill(q, Spot({x, y}, r, r), outer);
        Fill(q, Spot({x + 0.5, y + 0.5}, r * 0.55, r * 0.55), inner, false);
    });
}

void Bear(QPainter& p) {
    const QColor fur(160, 100, 50);
    RoundEars(p, fur, QColor(230, 180, 130));
    Spot(p, {32, 37}, 20, 18, fur);
    Spot(p, {32, 43}, 9, 7, QColor(240, 205, 160));
    Eyes(p, 33);
    Nose(p, {32, 40}, 3.4);
    Grin(p, {32, 44}, 3.5);
    Cheeks(p, 44, 14);
}

void Panda(QPainter& p) {
    const QColor black(40, 40, 48);
    // Outer and inner are both black, so the ears read as solid black discs.
    RoundEars(p, black, black);
    Spot(p, {32, 37}, 20, 18, Qt::white);
    // The black patches round the eyes, tilted down and out.
    for (const double side : {-1.0, 1.0}) {
        p.save();
        // The painter is moved to each patch centre before rotating, so the ellipse turns about
        // its own middle; side * -25 gives +25 degrees on the left and -25 on the right.
        p.translate(32 + side * 8, 35);
        p.rotate(side * -25);
        Spot(p, {0, 0}, 5, 6.5, black, false);
        // Restoring before the eyes keeps them unrotated; they are drawn by hand at 7.5 units out,
        // because Eyes would put the gleam in another place.
        p.restore();
        Spot(p, {32 + side * 7.5, 34}, 2.4, 2.6, Qt::white, false);
        Spot(p, {32 + side * 7.5, 34.3}, 1.4, 1.5, kInk, false);
    }
    Nose(p, {32, 42}, 3);
    Grin(p, {32, 45}, 3.2);
    Cheeks(p, 45, 14);
}

void Pig(QPainter& p) {
    const QColor skin(255, 175, 195);
    BothEars(p, [&](QPainter& q) { Fill(q, Triangle({13, 28}, {12, 13}, {26, 20}), skin); });
    Spot(p, {32, 37}, 20, 18, skin);
    Eyes(p, 32, 8.5, 3);
    Spot(p, {32, 41}, 7.5, 5.5, QColor(255, 135, 165));
    // The nostrils sit 2.8 units either side of the middle, inside the snout drawn just before.
    Spot(p, {29.2, 41}, 1.4, 2, kInk, false);
    Spot(p, {34.8, 41}, 1.4, 2, kInk, false);
    Grin(p, {32, 48.5}, 3.2);
    Cheeks(p, 44, 14.5);
}

void Frog(QPainter& p) {
    const QColor skin(90, 200, 70);
    // The eyes sit on top of the head, the frog's own shape.
    for (const double side : {-1.0, 1.0}) Spot(p, {32 + side * 10, 22}, 7.5, 7.5, skin);
    Spot(p, {32, 39}, 22, 15, skin);
    for (const double side : {-1.0, 1.0}) {
        Spot(p, {32 + side * 10, 22}, 5, 5, Qt::white, false);
        Spot(p, {32 + side * 10, 23}, 3, 3.2, kInk, false);
        Spot(p, {32 + side * 10 - 1, 21.8}, 1.1, 1.1, Qt::white, false);
    }
    Spot(p, {29, 35}, 0.9, 0.9, kInk, false);
    Spot(p, {35, 35}, 0.9, 0.9, kInk, false);
    // A width of 11 gives a mouth across most of the face, unlike the small grins of the other
    // faces.
    Grin(p, {32, 40}, 11);
    Cheeks(p, 42, 16);
}

void Lion(QPainter& p) {
    // The mane: a ring of round tufts.
    const QColor mane(215, 110, 30);
    // Twelve tufts 30 degrees apart are placed by rotating about (32, 35); each tuft centre lies
    // 21 units from that point.
    for (int k = 0; k < 12; ++k) {
        p.save();
        p.translate(32, 35);
        p.rotate(k * 30);
        Spot(p, {0, -21}, 7, 7, mane);
        p.restore();
    }
    // The unoutlined disc of radius 21 reaches the tuft centres, so it covers their inner halves
    // and hides their inner outlines. Only the scalloped outer edge keeps its ink line.
    Spot(p, {32, 35}, 21, 21, mane, false);
    // The ears are drawn after the mane so they show over it.
    RoundEars(p, QColor(250, 200, 70), QColor(240, 160, 80), 21, 19, 5);
    Spot(p, {32, 36}, 16, 15, QColor(250, 200, 70));
    Spot(p, {32, 42}, 7.5, 5.5, QColor(255, 235, 180), false);
    Eyes(p, 33, 6.5, 3);
    Fill(p, Triangle({29, 38.5}, {35, 38.5}, {32, 42}), QColor(120, 60, 30));
    Grin(p, {32, 44}, 3.2);
    Cheeks(p, 42, 11);
}

void Mouse(QPainter& p) {
    const QColor fur(185, 185, 195);
    RoundEars(p, fur, QColor(255, 175, 190), 20, 13, 10);
    Spot(p, {32, 39}, 17, 16, fur);
    Eyes(p, 36, 6.5, 3);
    Nose(p, {32, 44}, 2.4, QColor(240, 110, 140));
    Grin(p, {32, 46}, 3);
    Whiskers(p, 44);
    Cheeks(p, 45, 11);
}

void Fox(QPainter& p) {
    const QColor fur(245, 120, 30);
    BothEars(p, [&](QPainter& q) {
        Fill(q, Triangle({11, 30}, {13, 7}, {28, 20}), fur);
        Fill(q, Triangle({15, 24}, {15.5, 13}, {23.5, 20}), kInk, false);
    });
    // A face narrowing to the nose, with white cheeks.
    QPainterPath head(QPointF(10, 28));
    // The three curves mirror each other about x = 32: the top arc runs from (10, 28) to (54, 28),
    // and the sides narrow to the chin at (32, 54).
    head.cubicTo(12, 14, 52, 14, 54, 28);
    head.cubicTo(56, 38, 40, 50, 32, 54);
    head.cubicTo(24, 50, 8, 38, 10, 28);
    Fill(p, head, fur);
    QPainterPath cheeks(QPointF(11, 33));
    // The top edge sags to y 38 between the sides and the middle. The bottom ends at (32, 53), one
    // unit above the chin, so a strip of fur stays below the white.
    cheeks.cubicTo(20, 38, 28, 38, 32, 36);
    cheeks.cubicTo(36, 38, 44, 38, 53, 33);
    cheeks.cubicTo(50, 42, 38, 50, 32, 53);
    cheeks.cubicTo(26, 50, 14, 42, 11, 33);
    Fill(p, cheeks, Qt::white, false);
    Eyes(p, 31, 8, 3);
    Nose(p, {32, 46}, 3);
    Grin(p, {32, 49}, 2.5);
    Cheeks(p, 40, 13);
}

void Chick(QPainter& p) {
    const QColor feathers(255, 225, 40);
    // A tuft on top.
    for (const double tilt : {-20.0, 0.0, 20.0}) {
        p.save();
        // Each feather is centred 5 units above the pivot (32, 19) and turned about it. They are
        // drawn before the head, so the head covers their bases.
        p.translate(32, 19);
        p.rotate(tilt);
        Spot(p, {0, -5}, 2.5, 5.5, feathers);
        p.restore();
    }
    Spot(p, {32, 38}, 20, 19, feathers);
    Eyes(p, 34, 8, 3.2);
    Fill(p, Triangle({27, 40}, {37, 40}, {32, 46}), QColor(255, 140, 20));
    Cheeks(p, 43, 13);
}

void Tiger(QPainter& p) {
    const QColor fur(255, 160, 40);
    RoundEars(p, fur, Qt::white, 20, 15, 6.5);
    Spot(p, {32, 37}, 20, 18, fur);
    // Black stripes from the sides and on the forehead tell it from the lion and the fox.
    p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
    for (const double side : {-1.0, 1.0}) {
        // Each side stripe runs inward from the edge of the head, 20 units out, to 14 units out.
        p.drawLine(QPointF(32 + side * 20, 33), QPointF(32 + side * 14, 35));
        p.drawLine(QPointF(32 + side * 19.5, 40), QPointF(32 + side * 14, 41));
    }
    for (const double x : {-5.0, 0.0, 5.0}) {
        // Scaling x by 0.8 at the lower end leans the outer stripes inward; the stripe at x +5
        // ends at x 36 and y 25, and the middle one reaches down to y 27.
        p.drawLine(QPointF(32 + x, 20), QPointF(32 + x * 0.8, x == 0 ? 27 : 25));
    }
    // The muzzle is drawn after the stripes, so no stripe crosses it.
    Spot(p, {32, 43}, 9, 6.5, Qt::white);
    Eyes(p, 33, 7.5, 3.2);
    Nose(p, {32, 40}, 3, QColor(240, 110, 140));
    Grin(p, {32, 43.5}, 3.2);
    Cheeks(p, 43, 14);
}

using Painter = void (*)(QPainter&);

// One entry per face: the function that paints the animal and the colour of the round ground
// behind it.
struct Look {
    Painter paint;
    QColor ground;
};

// In the order of family::kFaces; each ground a different pale colour round the colour wheel.
const Look kLooks[] = {
    {Cat, QColor(200, 225, 255)},  {Dog, QColor(190, 240, 190)},   {Rabbit, QColor(255, 200, 215)},
    {Bear, QColor(255, 240, 170)}, {Panda, QColor(170, 225, 150)}, {Pig, QColor(200, 235, 255)},
    {Frog, QColor(255, 225, 150)}, {Lion, QColor(170, 215, 255)},  {Mouse, QColor(255, 215, 240)},
    {Fox, QColor(175, 235, 225)},  {Chick, QColor(215, 195, 255)}, {Tiger, QColor(190, 245, 200)},
};

}  // namespace

// k indexes kLooks directly, so it must lie in 0..11, one of the twelve entries.
QImage Face(int k, int scale) {
    // The image size is in device pixels: at scale 3 it is 192 by 192. The painter draws into the
    // premultiplied format, and the result is converted to plain ARGB32 at the end.
    QImage image(kFaceSize * scale, kFaceSize * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // Starting transparent keeps the corners outside the ground disc clear.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(kLooks[k].ground);
    // A radius of 30.5 plus half the width-2 pen reaches 31.5 from (32, 32), so the white rim
    // spans 0.5 to 63.5 and stays inside the square.
    p.drawEllipse(QPointF(32, 32), 30.5, 30.5);
    kLooks[k].paint(p);
    // Painting is ended before the image is converted, so every stroke is in the pixels being
    // copied.
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace artgen
