// The picture of the arrow keys, and when it comes.
#include "game/shell/first_steps.h"

#include <QPainter>
#include <QPainterPath>

#include "game/shell/board_view.h"
#include "game/shell/card_look.h"

namespace shell {

namespace {

// Eight seconds without a key, while the child waits on a first level, before the hint is asked
// for and the picture shows.
constexpr int kStillMs = 8000;
// The picture in design pixels: four keys in their usual T, the words beside them.
constexpr QSize kDesign(300, 74);
constexpr int kKey = 24;
constexpr int kGap = 3;

}  // namespace

// Starts hidden and lets mouse events through, so clicks and taps still reach the board under it.
FirstSteps::FirstSteps(QWidget* board) : QWidget(board) {
    setObjectName(QStringLiteral("firstSteps"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    still_.setParent(this);
    still_.setObjectName(QStringLiteral("firstStepsWait"));
    still_.setSingleShot(true);
    still_.setInterval(kStillMs);
    connect(&still_, &QTimer::timeout, this, &FirstSteps::ShowHow);
    hide();
}

// A repeated value changes nothing, so a Refresh after every event does not restart the wait; a
// new wait clears shown_ so it may ask for the hint once again.
void FirstSteps::Follow(bool waiting) {
    if (waiting == waiting_) return;
    waiting_ = waiting;
    shown_ = false;
    if (waiting_) {
        still_.start();
    } else {
        still_.stop();
        hide();
    }
}

// QTimer::start restarts a running timer, so each key pushes the picture back by a full eight
// seconds.
void FirstSteps::KeyPressed() {
    hide();
    if (waiting_) still_.start();
}

// Only the first timeout of a wait emits hintWanted; later timeouts show the picture again without
// asking.
void FirstSteps::ShowHow() {
    if (!waiting_) return;
    if (!shown_) {
        shown_ = true;
        emit hintWanted();
    }
    Place();
    show();
    raise();
}

void FirstSteps::SetScale(const Scale& scale) {
    scale_ = scale;
    Place();
    update();
}

// Centred across the client area, with its bottom edge eight design pixels above the client's.
void FirstSteps::Place() {
    // Low over the board, where it hides least of the level and the man.
    const QSize size = scale_.Map(kDesign);
    const QSize client = scale_.Map(kClientSize);
    setGeometry((client.width() - size.width()) / 2,
                client.height() - size.height() - scale_.Map(8), size.width(), size.height());
}

void FirstSteps::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    card::PaintPanel(painter, rect(), scale_);
    // From here on, coordinates are design pixels; the panel above is painted at device size.
    painter.scale(scale_.factor(), scale_.factor());
    // Turn is clockwise in degrees from an arrow pointing up: -90 left, 180 down, 90 right.
    const auto key = [&](int column, int row, double turn) {
        const QRectF face(14 + column * (kKey + kGap), 11 + row * (kKey + kGap), kKey, kKey);
        painter.setPen(QPen(card::Brown(), 1.5));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(face, 4, 4);
        painter.save();
        painter.translate(face.center());
        painter.rotate(turn);
        QPainterPath arrow(QPointF(0, -7));
        arrow.lineTo(7, 4);
        arrow.lineTo(-7, 4);
        arrow.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(card::Brown());
        painter.drawPath(arrow);
        painter.restore();
    };
    key(1, 0, 0);
    key(0, 1, -90);
    key(1, 1, 180);
    key(2, 1, 90);
    painter.setPen(card::Brown());
    QFont font = this->font();
    font.setPixelSize(26);
    font.setBold(true);
    painter.setFont(font);
    // Column 2's key ends at 14 + 2 × 27 + 24 = 92, so the words start eight pixels clear of it.
    painter.drawText(QRectF(100, 0, kDesign.width() - 110, kDesign.height()), Qt::AlignCenter,
                     Words());
}

}  // namespace shell
