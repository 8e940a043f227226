// The pond scene behind the game board. Everything is placed by hand in picture pixels; the
// board hides most of it, so the figures sit where empty cells most often open up.
#include "tools/artgen/pond.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QString>
#include <cmath>

#include "common/board_look.h"
#include "tools/artgen/fonts.h"
#include "tools/artgen/pixel_art.h"

namespace artgen {
namespace {

// The sky and water colours come from the shared board colours, so the band edges here match them;
// Water blends between these two.
const QColor kSky = common::To<QColor>(common::kPondSky);
const QColor kWater = common::To<QColor>(common::kPondWater);
const QColor kFrogGreen(96, 186, 72);
const QColor kFrogLine(30, 92, 34);
const QColor kPink(255, 150, 190);
const QColor kGold(255, 204, 40);
const QColor kGoldLine(170, 110, 10);

// Fills and outlines a path with a round-capped, round-joined pen. The pen and brush stay set on
// the painter afterwards, so any later plain draw call inherits them unless it sets its own.
void Shape(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& line,
           double width) {
    p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// An ellipse path centred on `centre` with radii rx and ry, for handing to Shape.
QPainterPath Oval(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// A round eye looking at the viewer, with a glint so it seems alive.
void Eye(QPainter& p, QPointF centre, double radius, QPointF look) {
    Shape(p, Oval(centre, radius, radius), Qt::white, Qt::black, 2);
    // Without NoPen the pupil and glint would pick up the black 2-wide ring pen that Shape left on
    // the painter.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(centre + look, radius * 0.5, radius * 0.5);
    p.setBrush(Qt::white);
    // For radius 17 and look (0, 3), the glint sits 3.06 left and 3.4 up from the pupil's centre,
    // with radius 2.89.
    p.drawEllipse(centre + look + QPointF(-radius * 0.18, -radius * 0.2), radius * 0.17,
                  radius * 0.17);
}

// The dip is the quadratic's control point, so the curve only reaches halfway from the chord to
// it. From (343, 148) to (427, 148) with dip (385, 186), the lowest point is 0.25·148 + 0.5·186 +
// 0.25·148 = 167.
void Smile(QPainter& p, QPointF from, QPointF dip, QPointF to, double width) {
    QPainterPath path(from);
    path.quadTo(dip, to);
    p.setPen(QPen(QColor(60, 20, 20), width, Qt::SolidLine, Qt::RoundCap));
    // NoBrush keeps the open curve from being filled as if closed.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void Water(QPainter& p) {
    // Sky covers rows 0 to 85, the blend rows 86 to 88 and the water rows 89 to 434. Together they
    // paint every pixel of the 646 × 435 picture.
    p.fillRect(0, 0, 646, 86, kSky);
    // The soft three-row blend between the sky band and the water.
    for (int row = 0; row < 3; ++row) {
        // For rows 86, 87 and 88, t is 0.25, 0.5 and 0.75. It never reaches 0 or 1, so each blend
        // row differs from both bands.
        const double t = (row + 1) / 4.0;
        p.fillRect(0, 86 + row, 646, 1,
                   QColor::fromRgbF(kSky.redF() + (kWater.redF() - kSky.redF()) * t,
                                    kSky.greenF() + (kWater.greenF() - kSky.greenF()) * t,
                                    kSky.blueF() + (kWater.blueF() - kSky.blueF()) * t));
    }
    p.fillRect(0, 89, 646, 346, kWater);
    // The grey rules go over the first and last rows after the fills so they stay on top.
    p.fillRect(0, 0, 646, 1, QColor(170, 170, 170));
    p.fillRect(0, 434, 646, 1, QColor(170, 170, 170));

    // Two soft clouds low in the sky, below the top bar.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Each cloud is a wide 26 × 9 base with two smaller puffs overlapping it up-left and up-right.
    for (const QPointF c : {QPointF(120, 66), QPointF(560, 62)}) {
        p.drawEllipse(c, 26, 9);
        p.drawEllipse(c + QPointF(-14, -5), 13, 9);
        p.drawEllipse(c + QPointF(10, -7), 15, 11);
    }
    // Gentle wave marks scattered over the water.
    p.setPen(QPen(QColor(182, 228, 244), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QPointF waves[] = {{40, 120},  {200, 112}, {260, 160}, {60, 300},  {210, 350},
                             {600, 230}, {590, 330}, {150, 150}, {420, 100}, {30, 200},
                             {230, 250}, {560, 400}, {610, 130}, {120, 330}};
    for (const QPointF w : waves) {
        QPainterPath wave(w);
        // Two quadratic halves make one 28-wide wave. With controls 5 above and then 5 below the
        // line, the curve crests 2.5 above at x + 7 and dips 2.5 below at x + 21.
        wave.quadTo(w + QPointF(7, -5), w + QPointF(14, 0));
        wave.quadTo(w + QPointF(21, 5), w + QPointF(28, 0));
        p.drawPath(wave);
    }
}

// A lily pad with the usual wedge cut out, its veins running from the middle.
void LilyPad(QPainter& p, QPointF centre, double rx, double ry, double notchDeg) {
    QPainterPath pad(centre);
    const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    // The path starts at the centre. The arc begins 12° past `notchDeg` and sweeps 336°, so a 24°
    // wedge centred on `notchDeg` is left out, and closeSubpath runs back to the centre. Angles
    // are counter-clockwise from three o'clock, so 315 opens the wedge towards the lower right.
    pad.arcTo(box, notchDeg + 12, 336);
    pad.closeSubpath();
    // The gradient is light at the centre and darker at radius rx. The pad is flatter than it is
    // wide, so its top and bottom rims never reach the darkest shade.
    QRadialGradient shade(centre, rx);
    shade.setColorAt(0, QColor(176, 228, 120));
    shade.setColorAt(1, QColor(120, 196, 84));
    Shape(p, pad, shade, QColor(52, 128, 48), 3);
    p.setPen(QPen(QColor(96, 170, 70), 1.5, Qt::SolidLine, Qt::RoundCap));
    // Seven veins at 42° steps fall at notch + 54 to notch + 306, all inside the drawn arc of
    // notch + 12 to notch + 348. The sine is negated because y points down, which matches arcTo's
    // angles. Veins stop at 85% of the radii, short of the rim.
    for (int i = 1; i < 8; ++i) {
        const double a = (notchDeg + 12 + i * 42) * M_PI / 180;
        p.drawLine(centre, centre + QPointF(std::cos(a) * rx * 0.85, -std::sin(a) * ry * 0.85));
    }
}

void Ripples(QPainter& p, QPointF centre, double rx, double ry) {
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const double arcs[][2] = {{150, 25}, {200, 30}, {300, 28}, {340, 22}, {20, 25}, {250, 20}};
    for (const auto& a : arcs) {
        // Arcs are pushed just outside the pad by a factor set by their start angle mod 3. For
        // example, 150 gives 1.1, 340 gives 1.14 and 200 gives 1.18.
        const double grow = 1.1 + 0.04 * (static_cast<int>(a[0]) % 3);
        const QRectF box(centre.x() - rx * grow, centre.y() - ry * grow, 2 * rx * grow,
                         2 * ry * grow);
        // drawArc takes sixteenths of a degree, hence the factor 16.
        p.drawArc(box, static_cast<int>(a[0] * 16), static_cast<int>(a[1] * 16));
    }
}

void Crown(QPainter& p) {
    // Pink velvet cushions puff up between the golden points.
    p.setPen(QPen(QColor(200, 80, 130), 2));
    p.setBrush(kPink);
    // The cushions are drawn first so the gold band covers their lower halves. Only their tops
    // show between the three points.
    p.drawEllipse(QPointF(372, 78), 12, 15);
    p.drawEllipse(QPointF(398, 78), 12, 15);
    const QPainterPath gold = ClosedPolygon(
        {{352, 96}, {354, 60}, {368, 80}, {385, 54}, {402, 80}, {416, 60}, {418, 96}});
    Shape(p, gold, kGold, kGoldLine, 2);
    // The balls sit 2 pixels above the points at x 354, 385 and 416, and each one is outlined like
    // the band.
    for (const QPointF tip : {QPointF(354, 58), QPointF(385, 52), QPointF(416, 58)}) {
        Shape(p, Oval(tip, 4, 4), QColor(255, 240, 150), kGoldLine, 1.5);
    }
    Shape(p, Oval({385, 88}, 5, 5), QColor(230, 30, 60), QColor(120, 0, 20), 1.5);
    Shape(p, Oval({366, 89}, 3.5, 3.5), QColor(60, 140, 255), QColor(0, 40, 120), 1.2);
    Shape(p, Oval({404, 89}, 3.5, 3.5), QColor(60, 140, 255), QColor(0, 40, 120), 1.2);
}

void FrogPrince(QPainter& p) {
    // The cape hangs behind everything else.
    QPainterPath cape;
    cape.moveTo(338, 176);
    cape.cubicTo(305, 225, 296, 285, 300, 318);
    cape.quadTo(385, 334, 470, 318);
    cape.cubicTo(474, 285, 465, 225, 432, 176);
    cape.closeSubpath();
    // The horizontal gradient darkens both edges of the cape towards its outer corners at x 303
    // and 467.
    QLinearGradient capeShade(303, 0, 467, 0);
    capeShade.setColorAt(0, QColor(240, 120, 170));
    capeShade.setColorAt(0.5, kPink);
    capeShade.setColorAt(1, QColor(240, 120, 170));
    Shape(p, cape, capeShade, QColor(190, 70, 120), 2.5);

    // Legs folded frog-fashion, feet with round toe tips on the pad.
    for (const double side : {-1.0, 1.0}) {
        // `side` mirrors each leg and foot about x = 385. The toes run 52 to 72 pixels out along
        // the foot, which spans 30 to 72.
        const QPointF thigh(385 + side * 40, 292);
        Shape(p, Oval(thigh, 24, 20), kFrogGreen, kFrogLine, 2.5);
        const QPainterPath foot = ClosedPolygon({{385 + side * 30, 316},
                                                 {385 + side * 72, 314},
                                                 {385 + side * 70, 326},
                                                 {385 + side * 34, 326}});
        Shape(p, foot, kFrogGreen, kFrogLine, 2.5);
        for (const double toe : {52.0, 62.0, 72.0}) {
            Shape(p, Oval({385 + side * toe, 322}, 4, 4), kFrogGreen, kFrogLine, 1.5);
        }
    }
    Shape(p, Oval({385, 245}, 52, 68), kFrogGreen, kFrogLine, 3);
    Shape(p, Oval({385, 258}, 33, 48), QColor(255, 255, 250), QColor(200, 200, 190), 1.5);
    // Arms bent with the hands on the hips.
    for (const double side : {-1.0, 1.0}) {
        QPainterPath arm;
        arm.moveTo(385 + side * 44, 205);
        arm.quadTo(385 + side * 78, 232, 385 + side * 50, 262);
        // Stroking the same path twice, dark 16 wide and then green 11 wide, leaves a 2.5-pixel
        // outline along each side of the arm. Reversing the order would hide the green.
        p.setPen(QPen(kFrogLine, 16, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arm);
        p.setPen(QPen(kFrogGreen, 11, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(arm);
        Shape(p, Oval({385 + side * 48, 264}, 9, 8), kFrogGreen, kFrogLine, 2);
    }
    // The frilled collar: a ring of yellow scallops under the chin.
    for (int i = 0; i < 9; ++i) {
        // Nine scallops at 17.5° steps from 200° to 340° all have a negative sine, so they lie
        // below y = 170. At 270° the lowest sits at y = 192. The head is drawn afterwards and
        // covers their upper halves.
        const double a = (200 + i * 17.5) * M_PI / 180;
        const QPointF at(385 + std::cos(a) * 50, 170 - std::sin(a) * 22);
        Shape(p, Oval(at, 11, 9), QColor(255, 226, 70), QColor(210, 150, 0), 1.5);
    }
    Shape(p, Oval({385, 140}, 68, 44), kFrogGreen, kFrogLine, 3);
    for (const double side : {-1.0, 1.0}) {
        Shape(p, Oval({385 + side * 36, 104}, 25, 24), kFrogGreen, kFrogLine, 3);
        Eye(p, {385 + side * 36, 103}, 17, {0, 3});
        p.setPen(Qt::NoPen);
        // The cheek blush has alpha 170, so the green shows through it.
        p.setBrush(QColor(255, 160, 170, 170));
        p.drawEllipse(QPointF(385 + side * 48, 152), 10, 6);
        p.setBrush(kFrogLine);
        p.drawEllipse(QPointF(385 + side * 7, 132), 2.5, 2);
    }
    // The mouth's lowest point is y = 167, inside the head, which runs to y = 184.
    Smile(p, {343, 148}, {385, 186}, {427, 148}, 4);
    Crown(p);
}

void BudPad(QPainter& p) {
    // A smaller pad whose wedge points at 300°, with a stem rising from its centre to just under
    // the bud.
    LilyPad(p, {522, 148}, 37, 12, 300);
    QPainterPath stem(QPointF(522, 148));
    stem.cubicTo(516, 135, 530, 125, 524, 113);
    p.setPen(QPen(QColor(60, 140, 50), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    QPainterPath bud(QPointF(524, 90));
    // Two mirrored cubic halves meet at the tip (524, 90) and the base (524, 116). The gradient
    // runs from deep pink at the tip to pale at the base.
    bud.cubicTo(540, 100, 536, 114, 524, 116);
    bud.cubicTo(512, 114, 508, 100, 524, 90);
    QLinearGradient budShade(524, 90, 524, 116);
    budShade.setColorAt(0, QColor(255, 120, 170));
    budShade.setColorAt(1, QColor(255, 205, 225));
    Shape(p, bud, budShade, QColor(200, 60, 120), 1.5);
    // The sepals are drawn after the bud so they overlap its base.
    for (const double side : {-1.0, 1.0}) {
        QPainterPath sepal(QPointF(524, 117));
        sepal.quadTo(524 + side * 12, 114, 524 + side * 10, 102);
        sepal.quadTo(524 + side * 4, 110, 524, 117);
        Shape(p, sepal, QColor(96, 176, 72), QColor(50, 120, 40), 1.2);
    }
}

void Lizard(QPainter& p) {
    const QColor skin(128, 204, 64);
    const QColor line(40, 104, 32);
    QPainterPath tail(QPointF(152, 262));
    tail.cubicTo(185, 270, 192, 245, 178, 238);
    tail.cubicTo(168, 234, 166, 248, 176, 248);
    // The tail, legs and arms use the same double stroke as the frog's arms. Widths of 12/8, 11/7
    // and 10/6 each leave a 2-pixel outline per side.
    p.setPen(QPen(line, 12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    p.setPen(QPen(skin, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    for (const double side : {-1.0, 1.0}) {
        QPainterPath leg(QPointF(140 + side * 10, 262));
        leg.lineTo(140 + side * 14, 280);
        p.setPen(QPen(line, 11, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(leg);
        p.setPen(QPen(skin, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(leg);
        Shape(p, Oval({140 + side * 17, 281}, 9, 4), skin, line, 2);
    }
    Shape(p, Oval({140, 238}, 22, 30), skin, line, 2.5);
    Shape(p, Oval({140, 246}, 13, 20), QColor(220, 240, 140), QColor(170, 200, 90), 1);
    // One arm waves hello, the other rests on the tummy.
    QPainterPath wave(QPointF(120, 226));
    // The waving arm ends at (106, 194), and its hand is drawn at (106, 191) over the stroke's
    // end.
    wave.quadTo(104, 214, 106, 194);
    QPainterPath rest(QPointF(160, 226));
    rest.quadTo(168, 240, 152, 246);
    for (const QPainterPath* arm : {&wave, &rest}) {
        p.setPen(QPen(line, 10, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(*arm);
        p.setPen(QPen(skin, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(*arm);
    }
    Shape(p, Oval({106, 191}, 6, 6), skin, line, 2);
    Shape(p, Oval({142, 193}, 29, 21), skin, line, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 150, 50));
    for (const QPointF spot : {QPointF(130, 222), QPointF(152, 230), QPointF(128, 256),
                               QPointF(156, 178), QPointF(120, 184)}) {
        p.drawEllipse(spot, 3, 2.5);
    }
    // The two pupils are shifted towards each other, towards x = 142.
    Eye(p, {130, 180}, 8, {1.5, 1});
    Eye(p, {154, 180}, 8, {-1.5, 1});
    // The grin: a wide open mouth showing a row of little teeth.
    QPainterPath mouth(QPointF(122, 198));
    // The upper lip is nearly flat, sagging only to y = 199, while the lower edge dips to y = 210.
    // The teeth band (rows 199 to 202) and the tongue sit inside that opening.
    mouth.quadTo(142, 200, 162, 198);
    mouth.quadTo(142, 222, 122, 198);
    Shape(p, mouth, QColor(170, 40, 60), QColor(60, 20, 20), 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(128, 199, 28, 3));
    p.setBrush(QColor(255, 130, 150));
    p.drawEllipse(QPointF(142, 208), 6, 3);
}

void Turtle(QPainter& p) {
    const QColor skin(170, 212, 110);
    const QColor line(50, 90, 30);
    // The shell goes first, then the feet, belly plate and head over it. The lute and hands come
    // after the head so they lie across the belly.
    Shape(p, Oval({50, 404}, 31, 30), QColor(110, 140, 60), line, 2.5);
    p.setPen(QPen(QColor(80, 110, 40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(22, 396), QPointF(32, 394));
    p.drawLine(QPointF(68, 394), QPointF(78, 396));
    for (const double side : {-1.0, 1.0}) {
        Shape(p, Oval({50 + side * 17, 429}, 9, 6), skin, line, 2);
    }
    Shape(p, Oval({50, 408}, 20, 22), QColor(240, 220, 130), QColor(170, 140, 60), 1.5);
    Shape(p, Oval({49, 366}, 15, 14), skin, line, 2.5);
    Eye(p, {43, 363}, 4.5, {0.5, 0.5});
    Eye(p, {55, 363}, 4.5, {-0.5, 0.5});
    Smile(p, {43, 372}, {49, 378}, {55, 372}, 2);

    // The long-necked lute lies across the belly, its neck rising to the upper right.
    p.setPen(QPen(QColor(110, 60, 20), 5, Qt::SolidLine, Qt::RoundCap));
    // The lute's neck runs from the belly up to (82, 350), with two pegs near its top. The round
    // body is drawn after the neck to hide its lower end.
    p.drawLine(QPointF(52, 410), QPointF(82, 350));
    p.setPen(QPen(QColor(60, 30, 10), 2, Qt::SolidLine, Qt::RoundCap));
    for (const double y : {352.0, 358.0}) {
        p.drawLine(QPointF(78, y), QPointF(86, y + 1));
    }
    Shape(p, Oval({47, 416}, 12, 11), QColor(214, 140, 60), QColor(110, 60, 20), 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 45, 15));
    p.drawEllipse(QPointF(47, 416), 4, 4);
    p.setPen(QPen(QColor(255, 250, 220), 0.8));
    // The strings are drawn after the body's sound hole so they cross it.
    p.drawLine(QPointF(44, 421), QPointF(81, 352));
    p.drawLine(QPointF(48, 423), QPointF(83, 353));
    // Hands: one on the neck, one plucking the strings.
    Shape(p, Oval({70, 376}, 5, 5), skin, line, 2);
    Shape(p, Oval({38, 414}, 5, 5), skin, line, 2);
    // A couple of music notes drift up from the strings.
    p.setPen(QPen(QColor(60, 60, 140), 2));
    p.setBrush(QColor(60, 60, 140));
    // Each note is a filled head, a 12-high stem on its right side and a short flag slanting down
    // from the stem's top.
    for (const QPointF note : {QPointF(18, 352), QPointF(88, 330)}) {
        p.drawEllipse(note, 3, 2.5);
        p.drawLine(note + QPointF(2.5, 0), note + QPointF(2.5, -12));
        p.drawLine(note + QPointF(2.5, -12), note + QPointF(7, -9));
    }
}

// One copy of the title line, rising to the right from its first character's lower-left corner.
void TitleLine(QPainter& p, QPointF start, double angleDeg) {
    static const QString kTitle = QString::fromUtf8("宝宝拼单词大冒险");
    // The font is set once per copy. The shadow and letter pens are set inside the save/restore
    // pairs below.
    const QFont font = ChineseSerifFont(30);
    p.setFont(font);
    for (int i = 0; i < kTitle.size(); ++i) {
        const double a = angleDeg * M_PI / 180;
        // Characters sit 35 design pixels apart along the line's angle. With y pointing down, a
        // negative angle makes the line rise to the right.
        const QPointF at = start + QPointF(std::cos(a), std::sin(a)) * (i * 35.0);
        const QString ch = kTitle.mid(i, 1);
        QColor colour = Qt::white;
        if (i == 2) colour = QColor(255, 232, 0);
        if (i == 5) colour = QColor(255, 0, 220);
        // Each character is drawn twice: first a translucent dark shadow 2.5 pixels down and
        // right, then the colour on top. Each save/restore keeps the translate and rotate from
        // piling up across characters.
        p.save();
        p.translate(at + QPointF(2.5, 2.5));
        p.rotate(angleDeg);
        p.setPen(QColor(40, 30, 70, 200));
        p.drawText(QPointF(0, 0), ch);
        p.restore();
        p.save();
        p.translate(at);
        p.rotate(angleDeg);
        p.setPen(colour);
        p.drawText(QPointF(0, 0), ch);
        p.restore();
    }
}

}  // namespace

QImage PondBackground(int scale) {
    // The QImage constructor leaves pixel data unset, so Water must run first; it paints every
    // pixel.
    QImage image(646 * scale, 435 * scale, QImage::Format_RGB32);
    // The painter works in design pixels and lays each stroke out anew at the finer grid.
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    Water(p);
    // The ripples share the big pad's centre and radii and are drawn before it, so they ring its
    // edge.
    Ripples(p, {382, 315}, 137, 105);
    LilyPad(p, {382, 315}, 137, 105, 315);
    // The frog comes after the pad so he stands on it; his feet, at rows 314 to 326, fall near its
    // centre.
    FrogPrince(p);
    BudPad(p);
    Lizard(p);
    Turtle(p);
    // The four title copies go last, over everything, at slightly different angles. The last two
    // start at or near the bottom edge and rise up into the picture.
    TitleLine(p, {5, 215}, -32.5);
    TitleLine(p, {505, 205}, -32.5);
    TitleLine(p, {95, 425}, -29.9);
    TitleLine(p, {410, 435}, -32.2);
    return image;
}

}  // namespace artgen
