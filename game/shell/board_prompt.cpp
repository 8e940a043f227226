// The prompt panel: one line, one big button and perhaps a smaller one, in the cards' common look.
#include "game/shell/board_prompt.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "game/shell/board_view.h"
#include "game/shell/card_look.h"
#include "game/shell/word_picture.h"

namespace shell {

namespace {

// Picks the big button's sign for a step. The return after the switch answers any value outside
// the three steps with the Go sign.
card::Sign SignOf(BoardPrompt::Step step) {
    switch (step) {
        case BoardPrompt::Step::NextLevel: return card::Sign::Go;
        case BoardPrompt::Step::TryAgain: return card::Sign::Again;
        case BoardPrompt::Step::TakeBack: return card::Sign::Back;
    }
    return card::Sign::Go;
}

}  // namespace

// The pixel sizes and the minimum height set here are design pixels: the first card::Zoom records
// them on each widget and scales from them every time after.
BoardPrompt::BoardPrompt(QWidget* board) : QWidget(board) {
    setObjectName(QStringLiteral("boardPrompt"));
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("promptMessage"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setFont(card::BoldFont(message_, 20));
    card::MakeBrown(message_);

    // As large as the welcome and end cards show a word, within the board at every scale.
    picture_ = new WordPicture(this);
    picture_->setObjectName(QStringLiteral("promptWordPicture"));
    picture_->setMinimumHeight(120);
    word_ = new QLabel(this);
    word_->setObjectName(QStringLiteral("promptWord"));
    word_->setAlignment(Qt::AlignCenter);
    word_->setFont(card::BoldFont(word_, 30));
    card::MakeBrown(word_);
    // The word line stays hidden until an offer brings a word with text.
    word_->hide();

    // Enter and Space take the step as well (see the window).
    button_ = card::BigButton("promptButton", card::Sign::Go, QString(), 22, this);
    connect(button_, &QPushButton::clicked, this, &BoardPrompt::taken);

    alternative_ = new QPushButton(this);
    alternative_->setObjectName(QStringLiteral("promptAlternative"));
    alternative_->setCursor(Qt::PointingHandCursor);
    // The button takes no keyboard focus, so a key press never goes to it and the board keeps the
    // keys.
    alternative_->setFocusPolicy(Qt::NoFocus);
    // Set through setFont so that card::Zoom scales it too. It is the only text here that is not
    // bold.
    QFont alternativeFont = font();
    alternativeFont.setPixelSize(16);
    alternative_->setFont(alternativeFont);
    connect(alternative_, &QPushButton::clicked, this, &BoardPrompt::alternativeTaken);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 18);
    layout->setSpacing(12);
    layout->addWidget(message_);
    layout->addWidget(picture_);
    layout->addWidget(word_);
    layout->addWidget(button_);
    layout->addWidget(alternative_);
    // Shown only by Offer.
    hide();
}

// An equal scale changes nothing. The panel is placed again only while it shows, because Offer
// places it anyway before showing it.
void BoardPrompt::SetScale(const Scale& scale) {
    if (scale == scale_) return;
    scale_ = scale;
    card::Zoom(this, scale_);
    if (isVisible()) Place();
}

// With a kept cell, the cell's rectangle grows by one cell on every side. At 16 cell pixels that
// is a 48 by 48 square with the cell in its middle.
void BoardPrompt::Place() {
    if (keepClear_) {
        // The cells around too: where the boulder fell from, where the man could have gone.
        const int side = scale_.cellPixels();
        card::PlaceOverCellsClearOf(
            this, CellRect(*keepClear_, scale_).adjusted(-side, -side, side, side), scale_);
    } else {
        card::CentreOverCells(this, scale_);
    }
}

void BoardPrompt::Offer(Step step, const QString& message, const QString& buttonText,
                        const QString& alternativeText, const Word& word) {
    // Compared with the button's own text, which holds this leading space.
    const QString buttonLabel = QStringLiteral(" ") + buttonText;
    const bool same = step == step_ && message_->text() == message &&
                      button_->text() == buttonLabel && alternative_->text() == alternativeText &&
                      word == shownWord_;
    // If nothing changed, a showing panel is not placed again, and a dismissed one stays put
    // aside. Dismiss and then the same offer: still hidden. A new message: shown.
    if (same && (isVisible() || dismissed_)) return;
    dismissed_ = false;
    step_ = step;
    message_->setText(message);
    button_->setText(buttonLabel);
    // An earlier SetStepEnabled(false) would otherwise leave the new step greyed.
    button_->setEnabled(true);
    alternative_->setText(alternativeText);
    alternative_->setVisible(!alternativeText.isEmpty());
    shownWord_ = word;
    picture_->Show(word.picture);
    word_->setText(word.text);
    word_->setVisible(!word.text.isEmpty());
    card::SetSign(button_, SignOf(step));
    // Placed before it shows, so it never appears in a stale spot. It is raised above the board's
    // other children.
    Place();
    show();
    raise();
}

// Unlike Withdraw, this keeps the panel hidden for the same offer.
void BoardPrompt::Dismiss() {
    dismissed_ = true;
    hide();
}

void BoardPrompt::Withdraw() {
    dismissed_ = false;
    hide();
}

// Only the cream panel is drawn; the labels and buttons paint over it.
void BoardPrompt::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    card::PaintPanel(painter, rect(), scale_);
}

}  // namespace shell
