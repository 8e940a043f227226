// Drawing the hint: friendly yellow shapes with the top bar's brown outline.
#include "game/shell/hint_arrow.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <numbers>

#include "common/board_look.h"
#include "game/shell/board_view.h"

namespace shell {

namespace {

// The outline takes the shared board look's brown, so the arrow and the bulb match it.
const QColor kOutline(common::kBrown.red, common::kBrown.green, common::kBrown.blue);
const QColor kSunny(255, 214, 51);
constexpr double kLength = 52;  // design pixels, tip to base
constexpr double kHeadWidth = 40;
constexpr double kShaftWidth = 18;
// The bob slides the whole arrow up to this far along its own direction and back.
constexpr double kBobPixels = 7;
// With 40 ms frames, one bob of 18 frames lasts 18 × 40 = 720 ms.
constexpr int kFrameMs = 40;
constexpr int kFramesPerBob = 18;  // a little over two bobs a second

// The arrow pointing along +x from the origin to (kLength, 0).
QPainterPath ArrowPath() {
    // The head takes 45% of the length: 52 × 0.45 = 23.4, so the 18-wide shaft runs from x 0 to
    // 28.6 and the 40-wide head from there to the tip at 52.
    const double head = kLength * 0.45;
    QPainterPath path({0, -kShaftWidth / 2});
    path.lineTo(kLength - head, -kShaftWidth / 2);
    path.lineTo(kLength - head, -kHeadWidth / 2);
    path.lineTo(kLength, 0);
    path.lineTo(kLength - head, kHeadWidth / 2);
    path.lineTo(kLength - head, kShaftWidth / 2);
    path.lineTo(0, kShaftWidth / 2);
    path.closeSubpath();
    return path;
}

}  // namespace

HintArrow::HintArrow(QWidget* board) : QWidget(board) {
    setObjectName(QStringLiteral("hintArrow"));
    // Clicks pass through to whatever lies underneath, so the arrow never blocks the board or the
    // top bar's buttons.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    bob_.setInterval(kFrameMs);
    // Each tick steps the phase through 0 to 17 and repaints; only the offset in paintEvent
    // changes, never the geometry.
    connect(&bob_, &QTimer::timeout, this, [this] {
        phase_ = (phase_ + 1) % kFramesPerBob;
        update();
    });
    hide();
}

void HintArrow::PointFrom(QPoint cellTopLeft, int dx, int dy) {
    // The base sits half a cell plus 2 design pixels from the cell's centre, in the direction (dx,
    // dy). For a straight direction, the arrow therefore starts just past the cell's edge and
    // points away from the man.
    const QPointF centre = QPointF(cellTopLeft) + QPointF(kCellSize / 2.0, kCellSize / 2.0);
    const QPointF direction(dx, dy);
    Show(centre + direction * (kCellSize / 2.0 + 2), direction);
}

void HintArrow::PointUpAt(int x) {
    // With the arrow pointing up, the tip is at base minus 52 minus the bob. At the full 7-pixel
    // bob, that puts the tip exactly 8 design pixels below kBoardTop, and never nearer.
    Show(QPointF(x, kBoardTop + 8 + kLength + kBobPixels), QPointF(0, -1));
}

void HintArrow::Clear() {
    bob_.stop();
    hide();
}

void HintArrow::Show(QPointF base, QPointF direction) {
    // Asked again at every redraw of the game: the bob goes on while the arrow stays put.
    if (isVisible() && base == base_ && direction == direction_) return;
    base_ = base;
    direction_ = direction;
    // It covers the whole parent, because paintEvent scales the client's design size to this
    // widget's size.
    setGeometry(parentWidget()->rect());
    // Each new place starts the bob from rest, at offset zero.
    phase_ = 0;
    bob_.start();
    show();
    // Raised so it draws above the board and any sibling widgets shown after it.
    raise();
    update();
}

void HintArrow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on, coordinates are design pixels: the client's design size is stretched to this
    // widget's actual size.
    painter.scale(width() / double(kClientSize.width()), height() / double(kClientSize.height()));
    // This is half a cosine wave, which starts and ends at rest. Phase 0 gives 0; phase 9 gives 7
    // × 0.5 × (1 − cos π) = 7, the farthest point; phase 18 wraps back to 0.
    const double bob =
        kBobPixels * 0.5 * (1 - std::cos(2 * std::numbers::pi * phase_ / kFramesPerBob));
    painter.translate(base_ + direction_ * bob);
    // The rotation turns the path's +x axis onto direction. For example, atan2 of (0, −1) is −90
    // degrees, which points up on screen, since y grows downward.
    painter.rotate(std::atan2(direction_.y(), direction_.x()) * 180 / std::numbers::pi);
    painter.setPen(QPen(kOutline, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kSunny);
    painter.drawPath(ArrowPath());
}

QIcon LightBulbIcon() {
    constexpr int kSide = 64;
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Rays, glass, then the screw cap.
    painter.setPen(QPen(QColor(255, 170, 0), 4, Qt::SolidLine, Qt::RoundCap));
    // Five rays fan over the upper half at π, 1.25π, 1.5π, 1.75π and 2π: left, up-left, up,
    // up-right and right in y-down coordinates. Each ray runs 22 to 29 pixels from the glass
    // centre, just outside its radius of 16.
    for (int ray = 0; ray < 5; ++ray) {
        const double angle = std::numbers::pi * (1.0 + ray / 4.0);
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(QPointF(32, 26) + direction * 22, QPointF(32, 26) + direction * 29);
    }
    painter.setPen(QPen(kOutline, 3));
    painter.setBrush(kSunny);
    QPainterPath glass;
    glass.addEllipse(QPointF(32, 26), 16, 16);
    glass.addRect(QRectF(24, 34, 16, 14));
    // simplified merges the circle and the neck rectangle into one outline, so the pen draws no
    // seam where they overlap.
    painter.drawPath(glass.simplified());
    painter.setBrush(QColor(150, 150, 160));
    painter.drawRoundedRect(QRectF(23, 47, 18, 11), 3, 3);
    // The painter is ended before the pixmap is handed to the icon, so the icon gets the finished
    // drawing.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace shell
