// The prompt panel: its pictures are drawn here, big and plain, for children who cannot read yet.
#include "game/shell/board_prompt.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "assets/look.h"
#include "game/shell/board_view.h"

namespace shell {

namespace {

constexpr int kIconSize = 40;
const QColor kBrown(look::kBrown.red, look::kBrown.green, look::kBrown.blue);
const QColor kCream(255, 248, 220);

QPainterPath Triangle(QPointF a, QPointF b, QPointF c) {
    QPainterPath path(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    return path;
}

// A round sign: a green "go on" arrow, an orange arrow turning back on itself, or an orange arrow
// pointing back.
QIcon StepIcon(BoardPrompt::Step step) {
    QPixmap pixmap(kIconSize * 2, kIconSize * 2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(2, 2);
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
    QFont messageFont = font();
    messageFont.setPixelSize(20);
    messageFont.setBold(true);
    message_->setFont(messageFont);
    QPalette palette = message_->palette();
    palette.setColor(QPalette::WindowText, kBrown);
    message_->setPalette(palette);

    button_ = new QPushButton(this);
    button_->setObjectName(QStringLiteral("promptButton"));
    button_->setIconSize(QSize(kIconSize, kIconSize));
    button_->setCursor(Qt::PointingHandCursor);
    // The arrows must keep moving the man; Enter and Space take the step instead (see the window).
    button_->setFocusPolicy(Qt::NoFocus);
    QFont buttonFont = font();
    buttonFont.setPixelSize(22);
    buttonFont.setBold(true);
    button_->setFont(buttonFont);
    button_->setMinimumHeight(kIconSize + 16);
    connect(button_, &QPushButton::clicked, this, &BoardPrompt::taken);

    alternative_ = new QPushButton(this);
    alternative_->setObjectName(QStringLiteral("promptAlternative"));
    alternative_->setCursor(Qt::PointingHandCursor);
    alternative_->setFocusPolicy(Qt::NoFocus);
    QFont alternativeFont = font();
    alternativeFont.setPixelSize(16);
    alternative_->setFont(alternativeFont);
    connect(alternative_, &QPushButton::clicked, this, &BoardPrompt::alternativeTaken);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 18);
    layout->setSpacing(12);
    layout->addWidget(message_);
    layout->addWidget(button_);
    layout->addWidget(alternative_);
    hide();
}

void BoardPrompt::Offer(Step step, const QString& message, const QString& buttonText,
                        const QString& alternativeText) {
    const QString buttonLabel = QStringLiteral(" ") + buttonText;
    if (isVisible() && step == step_ && message_->text() == message &&
        button_->text() == buttonLabel && alternative_->text() == alternativeText) {
        return;
    }
    step_ = step;
    message_->setText(message);
    button_->setText(buttonLabel);
    button_->setEnabled(true);
    alternative_->setText(alternativeText);
    alternative_->setVisible(!alternativeText.isEmpty());
    button_->setIcon(StepIcon(step));
    adjustSize();
    const QRect cells(0, kBoardTop, kClientWidth, kClientHeight - kBoardTop);
    QRect area = rect();
    area.moveCenter(cells.center());
    setGeometry(area);
    show();
    raise();
}

void BoardPrompt::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kBrown, 3));
    QColor fill = kCream;
    fill.setAlpha(240);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 16, 16);
}

}  // namespace shell
