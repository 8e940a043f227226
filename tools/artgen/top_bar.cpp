// The top bar: brown with a little house, a choose-level button and a check button painted at
// the places where the game lays its transparent hot areas.
#include "tools/artgen/top_bar.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include "common/board_look.h"
#include "tools/artgen/fonts.h"
#include "tools/artgen/pixel_art.h"

namespace artgen {
namespace {

const QColor kBrown(common::kBrown.red, common::kBrown.green, common::kBrown.blue);

// Caption text with a soft yellow glow: wide faint strokes under the solid letters.
void GlowText(QPainter& p, QPointF baseline, const QString& text, const QColor& ink) {
    QPainterPath path;
    path.addText(baseline, ChineseSerifFont(17), text);
    p.setBrush(Qt::NoBrush);
    for (const double width : {7.0, 5.0, 3.0}) {
        p.setPen(QPen(QColor(255, 236, 90, 70), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(path);
}

// The button face inside its black frame; both corners included.
void ButtonFrame(QPainter& p, int x0, int y0, int x1, int y1) {
    QLinearGradient face(0, y0, 0, y1);
    face.setColorAt(0, QColor(176, 104, 30));
    face.setColorAt(1, QColor(140, 72, 8));
    p.fillRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1, Qt::black);
    p.fillRect(x0 + 1, y0 + 1, x1 - x0 - 1, y1 - y0 - 1, face);
}

void House(QPainter& p) {
    const QPainterPath roof = ClosedPolygon({{26, 0}, {55, 0}, {73, 17.5}, {8, 17.5}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 93, 75));
    p.drawPath(roof);
    p.setPen(QPen(QColor(120, 56, 44), 1.5));
    for (const double y : {6.0, 12.0}) p.drawLine(QPointF(26 - y, y), QPointF(55 + y, y));
    p.fillRect(12, 18, 58, 23, QColor(233, 180, 123));
    p.fillRect(8, 41, 66, 6, QColor(118, 157, 95));
    p.setFont(ChineseSerifFont(17));
    p.setPen(Qt::black);
    p.drawText(QRectF(12, 18, 58, 23), Qt::AlignCenter, QString::fromUtf8("首页"));
}

void OpenFolder(QPainter& p) {
    const QPainterPath back =
        ClosedPolygon({{99, 17}, {107, 17}, {109, 19}, {120, 19}, {120, 35}, {99, 35}});
    p.setPen(QPen(QColor(150, 100, 0), 1));
    p.setBrush(QColor(232, 184, 32));
    p.drawPath(back);
    const QPainterPath front = ClosedPolygon({{102, 24}, {125, 24}, {120, 35}, {99, 35}});
    p.setBrush(QColor(255, 226, 90));
    p.drawPath(front);
    // The arrow rises out of the open folder: pick a level from here.
    const QPainterPath arrow = ClosedPolygon(
        {{114, 12}, {120, 18}, {116.5, 18}, {116.5, 25}, {111.5, 25}, {111.5, 18}, {108, 18}});
    p.setPen(QPen(QColor(0, 90, 0), 1));
    p.setBrush(QColor(40, 190, 40));
    p.drawPath(arrow);
}

void TickBox(QPainter& p) {
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(539.5, 16.5, 17, 17));
    QPainterPath tick(QPointF(542, 24));
    tick.lineTo(547, 30);
    tick.lineTo(559, 13);
    p.setPen(QPen(QColor(0, 100, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    p.setPen(QPen(QColor(40, 200, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
}

}  // namespace

QImage TopBar(int scale) {
    QImage image(646 * scale, 53 * scale, QImage::Format_RGB32);
    // The painter works in design pixels and lays each stroke out anew at the finer grid.
    image.setDevicePixelRatio(scale);
    image.fill(kBrown);
    QPainter p(&image);
    p.fillRect(0, 0, 646, 2, QColor(150, 150, 150));
    p.fillRect(0, 47, 646, 1, QColor(255, 246, 210));
    p.fillRect(0, 48, 646, 5, QColor(0, 230, 0));
    // The top of a row of grass: dashes like those of the grass tile.
    for (int x = 3, i = 0; x < 646; x += 11 + (i * 7) % 9, ++i) {
        p.fillRect(x, 49 + (i * 5) % 4, 3 + (i * 3) % 6, 1, QColor(0, 128, 0));
    }
    p.fillRect(0, 0, 1, 53, QColor(40, 90, 200));
    p.fillRect(645, 0, 1, 53, QColor(40, 90, 200));

    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    House(p);
    ButtonFrame(p, 94, 10, 197, 40);
    OpenFolder(p);
    GlowText(p, {128, 32}, QString::fromUtf8("选择关卡"), Qt::black);
    ButtonFrame(p, 534, 9, 637, 39);
    TickBox(p);
    GlowText(p, {565, 31}, QString::fromUtf8("审核结果"), QColor(50, 24, 0));
    return image;
}

}  // namespace artgen
