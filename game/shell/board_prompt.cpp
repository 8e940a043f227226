// The prompt panel: its pictures are drawn here, big and plain, for children who cannot read yet.
#include "game/shell/board_prompt.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/board_look.h"
#include "game/shell/board_view.h"

namespace shell {

namespace {

constexpr int kIconSize = 40;
const QColor kBrown(common::kBrown.red, common::kBrown.green, common::kBrown.blue);
const QColor kCream(255, 248, 220);

QPainterPath Triangle(QPointF a, QPointF b, QPointF c) {
    QPainterPath path(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    return path;
}

// A round sign, side window pixels large: a green "go on" arrow, an orange arrow turning back on
// itself, or an orange arrow pointing back. Drawn at twice its size, so it stays smooth wherever it
// is shown.
QIcon StepIcon(BoardPrompt::Step step, int side) {
    QPixmap pixmap(side * 2, side * 2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(2.0 * side / kIconSize, 2.0 * side / kIconSize);
    const bool next = step == BoardPrompt::Step::NextLevel;
    painter.setPen(Qt::NoPen);
    painter.setBrush(next ? QColor(46, 160, 67) : QColor(240, 140, 30));
    painter.drawEllipse(QRectF(1, 1, kIconSize - 2, kIconSize - 2));
    painter.setBrush(Qt::white);
    if (next) {
        painter.drawPath(Triangle({15, 10}, {30, 20}, {15, 30}));
    } else if (step == BoardPrompt::Step::TakeBack) {
        painter.drawPath(Triangle({9, 20}, {21, 9}, {21, 31}));
        painter.drawRect(QRectF(20, 16, 11, 8));
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(QRectF(10, 10, 20, 20), 100 * 16, 280 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPath(Triangle({17, 4}, {25, 10}, {17, 16}));
    }
    painter.end();
    pixmap.setDevicePixelRatio(2);
    return QIcon(pixmap);
}

}  // namespace

BoardPrompt::BoardPrompt(QWidget* board) : QWidget(board) {
    setObjectName(QStringLiteral("boardPrompt"));
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("promptMessage"));
    message_->setAlignment(Qt::AlignCenter);
    QPalette palette = message_->palette();
    palette.setColor(QPalette::WindowText, kBrown);
    message_->setPalette(palette);

    button_ = new QPushButton(this);
    button_->setObjectName(QStringLiteral("promptButton"));
    button_->setCursor(Qt::PointingHandCursor);
    // The arrows must keep moving the man; Enter and Space take the step instead (see the window).
    button_->setFocusPolicy(Qt::NoFocus);
    connect(button_, &QPushButton::clicked, this, &BoardPrompt::taken);

    alternative_ = new QPushButton(this);
    alternative_->setObjectName(QStringLiteral("promptAlternative"));
    alternative_->setCursor(Qt::PointingHandCursor);
    alternative_->setFocusPolicy(Qt::NoFocus);
    connect(alternative_, &QPushButton::clicked, this, &BoardPrompt::alternativeTaken);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    layout->addWidget(button_);
    layout->addWidget(alternative_);
    Restyle();
    hide();
}

void BoardPrompt::SetScale(const Scale& scale) {
    if (scale == scale_) return;
    scale_ = scale;
    Restyle();
    if (!button_->text().isEmpty()) button_->setIcon(StepIcon(step_, scale_.Map(kIconSize)));
    if (isVisible()) Centre();
}

void BoardPrompt::Restyle() {
    const auto face = [this](int pixels, bool bold) {
        QFont font = this->font();
        font.setPixelSize(scale_.Map(pixels));
        font.setBold(bold);
        return font;
    };
    message_->setFont(face(20, true));
    button_->setFont(face(22, true));
    alternative_->setFont(face(16, false));
    const int icon = scale_.Map(kIconSize);
    button_->setIconSize(QSize(icon, icon));
    button_->setMinimumHeight(icon + scale_.Map(16));
    layout()->setContentsMargins(scale_.Map(24), scale_.Map(16), scale_.Map(24), scale_.Map(18));
    layout()->setSpacing(scale_.Map(12));
}

void BoardPrompt::Centre() {
    adjustSize();
    const QRect client = scale_.Map(QRect(QPoint(0, 0), kClientSize));
    const QRect cells(0, scale_.Map(kBoardTop), client.width(),
                      client.height() - scale_.Map(kBoardTop));
    QRect area = rect();
    area.moveCenter(cells.center());
    setGeometry(area);
}

void BoardPrompt::Offer(Step step, const QString& message, const QString& buttonText,
                        const QString& alternativeText) {
    const QString buttonLabel = QStringLiteral(" ") + buttonText;
    const bool same = step == step_ && message_->text() == message &&
                      button_->text() == buttonLabel && alternative_->text() == alternativeText;
    if (same && (isVisible() || dismissed_)) return;
    dismissed_ = false;
    step_ = step;
    message_->setText(message);
    button_->setText(buttonLabel);
    button_->setEnabled(true);
    alternative_->setText(alternativeText);
    alternative_->setVisible(!alternativeText.isEmpty());
    button_->setIcon(StepIcon(step, scale_.Map(kIconSize)));
    Centre();
    show();
    raise();
}

void BoardPrompt::Dismiss() {
    dismissed_ = true;
    hide();
}

void BoardPrompt::Withdraw() {
    dismissed_ = false;
    hide();
}

void BoardPrompt::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double pen = scale_.MapF(3);
    painter.setPen(QPen(kBrown, pen));
    QColor fill = kCream;
    fill.setAlpha(240);
    painter.setBrush(fill);
    const double corner = scale_.MapF(16);
    painter.drawRoundedRect(QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), corner,
                            corner);
}

}  // namespace shell
