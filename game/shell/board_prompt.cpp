// The prompt panel: one line and one big button in the cards' common look.
#include "game/shell/board_prompt.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/shell/card_look.h"

namespace shell {

BoardPrompt::BoardPrompt(QWidget* board) : QWidget(board) {
    setObjectName(QStringLiteral("boardPrompt"));
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("promptMessage"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setFont(card::BoldFont(message_, 20));
    card::MakeBrown(message_);

    // Enter and Space take the step as well (see the window).
    button_ = card::BigButton("promptButton", card::Sign::Go, QString(), 22, this);
    connect(button_, &QPushButton::clicked, this, &BoardPrompt::taken);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 18);
    layout->setSpacing(12);
    layout->addWidget(message_);
    layout->addWidget(button_);
    hide();
}

void BoardPrompt::Offer(Step step, const QString& message, const QString& buttonText) {
    const QString buttonLabel = QStringLiteral(" ") + buttonText;
    if (isVisible() && step == step_ && message_->text() == message &&
        button_->text() == buttonLabel) {
        return;
    }
    step_ = step;
    message_->setText(message);
    button_->setText(buttonLabel);
    button_->setIcon(card::SignIcon(step == Step::NextLevel ? card::Sign::Go : card::Sign::Again));
    card::CentreOverCells(this);
    show();
    raise();
}

void BoardPrompt::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    card::PaintPanel(painter, rect());
}

}  // namespace shell
