// The end-of-pack card, with confetti round its edge when it celebrates.
#include "game/shell/end_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "game/shell/card_look.h"
#include "game/shell/word_picture.h"

namespace shell {

// The widgets do not exist yet: Follow calls EnsureBuilt before filling them, so the getters
// return null until the card first comes up.
EndCard::EndCard(QWidget* board) : Card(QStringLiteral("endCard"), board) {}

namespace {

// "第 2、4 关", or for a long list its start and how many there are.
QString LevelsLeft(const session::Pack& pack) {
    // Collects the one-based numbers of the unwon levels: with levels 2 and 4 of five unwon,
    // numbers is {2, 4}.
    QStringList numbers;
    for (int i = 0; i < static_cast<int>(pack.levels.size()); ++i) {
        if (!pack.levels[i].won) numbers << QString::number(i + 1);
    }
    // Up to five are named in full; with seven unwon, say 1, 2, 3, 5, 6, 8 and 9, the text names 1
    // to 6 and then the count, 7.
    constexpr int kNamed = 5;
    if (numbers.size() <= kNamed) return QStringLiteral("第 %1 关").arg(numbers.join(u'、'));
    return QStringLiteral("第 %1 关等 %2 关")
        .arg(numbers.mid(0, kNamed).join(u'、'))
        .arg(numbers.size());
}

}  // namespace

void EndCard::Build() {
    // Sizes here and below are in design pixels, the same units the confetti is drawn in.
    title_ = AddLabel(QStringLiteral("endTitle"), QString(), 30);
    message_ = AddLabel(QStringLiteral("endMessage"), QString(), 18);
    // The word just spelled, large, with its picture and meaning: what the pack ended on.
    picture_ = new WordPicture(this);
    picture_->setObjectName(QStringLiteral("endWordPicture"));
    picture_->setMinimumHeight(72);
    word_ = AddLabel(QStringLiteral("endWord"), QString(), 30);
    stars_ = new card::StarRow(this);
    // Starts with no text: Follow gives it 下一关 or the level to go back to.
    go_ = card::BigButton("endGo", card::Sign::Go, QString(), 22, this);
    map_ = card::BigButton("endMap", card::Sign::Map, QStringLiteral("关卡地图"), 22, this);
    close_ = card::BigButton("endClose", card::Sign::Done, QStringLiteral("好的"), 18, this);
    // TakeKey emits these same signals, so a key and a click take one path.
    connect(go_, &QPushButton::clicked, this, &EndCard::goWanted);
    connect(map_, &QPushButton::clicked, this, &EndCard::mapWanted);
    connect(close_, &QPushButton::clicked, this, &EndCard::closed);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    // Stretch 3 to 2 to 2 keeps the big step the widest of the row.
    buttons->addWidget(go_, 3);
    buttons->addWidget(map_, 2);
    buttons->addWidget(close_, 2);
    auto* layout = new QVBoxLayout(this);
    // Within the board's cells, the top bar and the bottom row still in sight, at any scale.
    layout->setContentsMargins(36, 14, 36, 16);
    layout->setSpacing(8);
    layout->addWidget(title_);
    layout->addWidget(message_);
    layout->addWidget(picture_);
    layout->addWidget(word_);
    layout->addWidget(stars_, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
}

bool EndCard::Follow(session::Offer offer, const session::Session& game) {
    const bool celebrating = offer == session::Offer::PackDone;
    // Any other offer, or a session with no ended pack, hides the card and reports no cheer.
    if ((!celebrating && offer != session::Offer::LevelsLeft) || !game.endOfPack()) {
        hide();
        return false;
    }
    // Already up in the same mode: nothing is refilled, and returning false keeps the cheer from
    // sounding again each time the session reports.
    if (isVisible() && celebrating == celebrating_) return false;
    EnsureBuilt();
    celebrating_ = celebrating;
    const session::Pack& pack = *game.endOfPack();
    std::vector<bool> won;
    // One entry per level in pack order, so the star row lights exactly those won.
    for (const session::PackLevel& level : pack.levels) won.push_back(level.won);
    stars_->SetStars(won);
    // Zero-based and read only in the levels-left branch: with level 3 the first unwon, left is 2
    // and the button reads 去玩第 3 关.
    const std::optional<int> left = pack.firstUnwon();
    if (celebrating) {
        title_->setText(QStringLiteral("太棒了！"));
        message_->setText(QStringLiteral("这一组的 %1 关全都过关啦！").arg(pack.levels.size()));
        go_->setText(QStringLiteral(" 下一关"));
    } else {
        title_->setText(QStringLiteral("最后一关过关啦！"));
        message_->setText(QStringLiteral("这一组还有%1没过呢。").arg(LevelsLeft(pack)));
        go_->setText(QStringLiteral(" 去玩第 %1 关").arg(*left + 1));
    }
    // After a celebration the next pack, if there is one; else the map is the big step.
    const bool goesOn = !celebrating || game.nextLevel().has_value();
    // Go and close never show together, so the row holds go and the map, or the map and close.
    go_->setVisible(goesOn);
    close_->setVisible(!goesOn);
    const session::WordOnShow word = game.wordOnShow();
    picture_->Show(word.picture);
    word_->setText(QString::fromStdString(word.text));
    // The word shows only when the session has a picture for it.
    word_->setVisible(word.illustrated());
    ShowOverBoard();
    return celebrating;
}

bool EndCard::TakeKey(int key) {
    if (!isVisible()) return false;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Asks about the button's own state within the card, as Follow left it, so the answer
            // does not hang on whether the window above is shown.
            if (go_->isVisibleTo(this)) {
                emit goWanted();
            } else {
                emit mapWanted();
            }
            return true;
        case Qt::Key_Escape: emit closed(); return true;
        // Swallowed: returning true keeps the arrows from reaching the man while the card is up.
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: return true;
        // Every other key is left for the window to handle.
        default: return false;
    }
}

void EndCard::paintEvent(QPaintEvent* event) {
    Card::paintEvent(event);
    if (!celebrating_) return;
    QPainter painter(this);
    // Confetti along the rim, the same every time.
    static const std::array<QColor, 5> kColours = {QColor(230, 70, 70), QColor(60, 150, 230),
                                                   QColor(250, 190, 40), QColor(70, 180, 90),
                                                   QColor(170, 90, 210)};
    painter.setPen(Qt::NoPen);
    // Laid out in design pixels, as large as the card.
    const double factor = scale().factor();
    painter.scale(factor, factor);
    // Dividing by the factor gives the card's size in design pixels: at factor 2 a card 600 wide
    // is 300 here, and the painter's scale doubles it back.
    const QRectF inner =
        QRectF(0, 0, width() / factor, height() / factor).adjusted(12, 10, -12, -10);
    for (int i = 0; i < 28; ++i) {
        // Fixed formulas instead of random numbers, so each repaint matches the last: i = 1, 2 and
        // 3 sit at 0.37, 0.74 and 0.11 of the width, and because 37 shares no factor with 100, no
        // two of the 28 pieces share a place along the rim.
        const double along = (i * 37 % 100) / 100.0;
        const bool top = i % 2 == 0;
        const double x = inner.left() + along * inner.width();
        // Even pieces go along the top, odd ones along the bottom, each nudged up to 8 pixels
        // inward.
        const double y = top ? inner.top() + (i * 13 % 9) : inner.bottom() - (i * 11 % 9);
        painter.setBrush(kColours[i % kColours.size()]);
        // Each piece's move and turn is undone before the next, or they would pile up.
        painter.save();
        painter.translate(x, y);
        painter.rotate(i * 47 % 180);
        painter.drawRoundedRect(QRectF(-4, -2, 8, 4), 1, 1);
        painter.restore();
    }
}

}  // namespace shell
