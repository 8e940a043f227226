// The welcome card: the pack's stars, a picture of the level that comes next, three big buttons.
#include "game/shell/welcome_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/shell/card_look.h"
#include "game/shell/word_picture.h"

namespace shell {

namespace {

constexpr int kThumbnailCell = 6;

bool IsArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

}  // namespace

// Only the thumbnails are made here; the labels and buttons wait for Build, which Show reaches
// through EnsureBuilt.
WelcomeCard::WelcomeCard(const Pictures& pictures, QWidget* board)
    : Card(QStringLiteral("welcomeCard"), board), thumbnails_(pictures, kThumbnailCell) {}

void WelcomeCard::Build() {
    // The title is kept in no member because its text never changes.
    QLabel* title = AddLabel(QString(), QStringLiteral("欢迎回来！"), 26);
    message_ = AddLabel(QStringLiteral("welcomeMessage"), QString(), 17);
    stars_ = new card::StarRow(this);
    nextPicture_ = new QLabel(this);
    nextPicture_->setObjectName(QStringLiteral("welcomeNextPicture"));
    nextPicture_->setAlignment(Qt::AlignCenter);

    goOn_ = card::BigButton("welcomeContinue", card::Sign::Go, QStringLiteral("继续"), 24, this);
    fromFirst_ = card::BigButton("welcomeFromFirst", card::Sign::First,
                                 QStringLiteral("从第一关开始"), 17, this);
    map_ = card::BigButton("welcomeMap", card::Sign::Map, QStringLiteral("关卡地图"), 17, this);
    // The big button has two meanings, chosen at click time from allWon_, which Show sets; the
    // label and sign that Show gives it must stay in step with this branch.
    connect(goOn_, &QPushButton::clicked, this, [this] {
        if (allWon_) {
            emit mapWanted();
        } else {
            emit continued();
        }
    });
    connect(fromFirst_, &QPushButton::clicked, this, &WelcomeCard::stayed);
    connect(map_, &QPushButton::clicked, this, &WelcomeCard::mapWanted);
    // The review button starts empty; ShowReview gives it its text and shows or hides it.
    review_ = card::BigButton("welcomeReview", card::Sign::Go, QString(), 17, this);
    connect(review_, &QPushButton::clicked, this, &WelcomeCard::reviewWanted);

    auto* others = new QHBoxLayout;
    others->setSpacing(12);
    others->addWidget(fromFirst_);
    others->addWidget(map_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 16, 28, 20);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addWidget(message_);
    layout->addWidget(stars_, 0, Qt::AlignHCenter);
    layout->addWidget(nextPicture_);
    layout->addWidget(goOn_);
    layout->addWidget(review_);
    layout->addLayout(others);
}

void WelcomeCard::ShowNextPicture() {
    // With every level won there is no next board, and the picture is hidden.
    nextPicture_->setVisible(nextBoard_.has_value());
    if (!nextBoard_) return;
    // Drawn for the screen's pixels at the scale, and shown at the scale's size.
    const qreal ratio = devicePixelRatioF() * scale().factor();
    QPixmap picture = thumbnails_.Of(*nextBoard_, ratio);
    // The word's picture large over the board's right half, drawn at the screen's pixels too.
    if (!nextWord_.empty()) {
        QPainter painter(&picture);
        const QSize size = picture.deviceIndependentSize().toSize();
        // The word's square takes four fifths of the height, sits side/8 from the right edge and
        // is centred vertically: for a 200×100 picture, side is 80 and the square lies at (110,
        // 10).
        const int side = size.height() * 4 / 5;
        DrawWordPicture(
            painter, QRect(size.width() - side - side / 8, (size.height() - side) / 2, side, side),
            nextWord_);
    }
    // The ratio is set back to the screen's alone, so the scale's share of the pixels turns into
    // shown size rather than extra density: drawn at 3 and shown at 2, the picture is 1.5 times
    // its design size.
    picture.setDevicePixelRatio(devicePixelRatioF());
    nextPicture_->setPixmap(picture);
}

void WelcomeCard::Follow(session::Offer offer, const session::Session& game) {
    // Any other offer hides the card, and so does a session that gives no pack to welcome with.
    const bool offered = offer == session::Offer::WelcomeBack || offer == session::Offer::AllWon;
    if (!offered || !game.welcome()) {
        hide();
        return;
    }
    // The text, stars and picture are filled only as the card appears, so a repeated Follow does
    // not redo them; the review is checked on every call because it may be ready only later.
    if (!isVisible()) Show(*game.welcome());
    ShowReview(game.review());
}

void WelcomeCard::ShowReview(const session::Review* review) {
    const QString text = review != nullptr
                             ? QStringLiteral(" ") + QString::fromStdString(review->offer())
                             : QString();
    // The card is laid out again only when the text or the visibility changes.
    if (review_->text() == text && review_->isVisibleTo(this) == (review != nullptr)) return;
    review_->setText(text);
    review_->setVisible(review != nullptr);
    Place();
}

void WelcomeCard::Show(const session::Pack& pack) {
    EnsureBuilt();
    std::vector<bool> won;
    // One star per level, lit or not by whether it was won.
    for (const session::PackLevel& level : pack.levels) won.push_back(level.won);
    stars_->SetStars(won);
    const std::optional<int> next = pack.firstUnwon();
    // firstUnwon gives nothing only when every level is won.
    allWon_ = !next;
    if (allWon_) {
        message_->setText(QStringLiteral("全部 %1 关都过关啦！").arg(pack.levels.size()));
        goOn_->setText(QStringLiteral(" 关卡地图"));
        card::SetSign(goOn_, card::Sign::Map);
    } else {
        message_->setText(QStringLiteral("已经过了 %1 关，接着玩第 %2 关吧！")
                              .arg(pack.wonCount())
                              .arg(*next + 1));
        goOn_->setText(QStringLiteral(" 继续"));
        card::SetSign(goOn_, card::Sign::Go);
    }
    // With every level won, the map button is hidden, because the big button then opens the map
    // itself.
    map_->setVisible(!allWon_);
    // *next is read only when some level is unwon, so next holds a value there.
    nextBoard_ = allWon_ ? std::nullopt : pack.levels[*next].board;
    nextWord_ = allWon_ ? std::string() : pack.levels[*next].picture;
    ShowNextPicture();
    ShowOverBoard();
}

bool WelcomeCard::TakeKey(int key) {
    // A hidden card takes no key, and the key goes on to the rules.
    if (!isVisible()) return false;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        // click() runs the same handler as a mouse click, so on a fully won pack these keys open
        // the map.
        case Qt::Key_Space: goOn_->click(); return true;
        case Qt::Key_Escape: emit stayed(); return true;
        default:
            // Any other key is left alone and goes on.
            if (IsArrow(key)) emit stayed();
            return false;
    }
}

}  // namespace shell
