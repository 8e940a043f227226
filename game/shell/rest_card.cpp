// A moon and stars over the words, so the card says "time to rest" before it is read.
#include "game/shell/rest_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/shell/card_look.h"

namespace shell {

namespace {

// Design pixels kept free above the title: Build adds them to the top margin, and paintEvent
// centres the moon within them.
constexpr int kSkyHeight = 96;

}  // namespace

RestCard::RestCard(QWidget* board) : Card(QStringLiteral("restCard"), board) {}

void RestCard::Build() {
    QLabel* title =
        AddLabel(QStringLiteral("restTitle"), QStringLiteral("今天玩够啦，明天再来！"), 30);
    QLabel* message =
        AddLabel(QStringLiteral("restMessage"), QStringLiteral("眼睛要休息，明天接着拼单词。"), 18);
    otherChild_ =
        card::BigButton("restOtherChild", card::Sign::Go, QStringLiteral("换个小朋友"), 20, this);
    grownUp_ = card::BigButton("restGrownUp", card::Sign::Again, QStringLiteral("家长"), 16, this);
    connect(otherChild_, &QPushButton::clicked, this, &RestCard::otherChildWanted);
    connect(grownUp_, &QPushButton::clicked, this, &RestCard::grownUpAsked);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(otherChild_, 3);
    buttons->addWidget(grownUp_, 2);
    auto* layout = new QVBoxLayout(this);
    // The top margin is 22 + 96 = 118, so the title starts under the sky.
    layout->setContentsMargins(36, 22 + kSkyHeight, 36, 24);
    layout->setSpacing(12);
    layout->addWidget(title);
    layout->addWidget(message);
    layout->addLayout(buttons);
}

void RestCard::Open(bool anotherChild) {
    // otherChild_ is null until Build has run, so EnsureBuilt must come before it is touched.
    EnsureBuilt();
    otherChild_->setVisible(anotherChild);
    // Resized after showing or hiding the button, so the card fits the buttons it now has.
    adjustSize();
    ShowOverBoard();
}

// Returning true while visible keeps every key from reaching the board.
bool RestCard::TakeKey(int) { return isVisible(); }

// The card's own painting comes first; the sky is drawn over it in design coordinates, with middle
// the card's centre in design pixels.
void RestCard::paintEvent(QPaintEvent* event) {
    Card::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double factor = scale().factor();
    painter.scale(factor, factor);
    const double middle = width() / factor / 2;
    // A crescent: a gold disc with a bite of the card's cream taken out of it.
    QPainterPath moon;
    // Moon centred at y = 22 + 48 = 70, radius 34; the bite, radius 30, sits 20 to the right and
    // 12 higher, leaving a crescent open to the right.
    moon.addEllipse(QPointF(middle, 22 + kSkyHeight / 2.0), 34, 34);
    QPainterPath bite;
    bite.addEllipse(QPointF(middle + 20, 22 + kSkyHeight / 2.0 - 12), 30, 30);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 200, 50));
    painter.drawPath(moon.subtracted(bite));
    painter.setBrush(QColor(250, 210, 80));
    for (const QPointF star : {QPointF(middle - 80, 40), QPointF(middle + 70, 70),
                               QPointF(middle + 95, 34), QPointF(middle - 60, 95)}) {
        card::PaintStar(painter, star, 9, true);
    }
}

}  // namespace shell
