// Building, zooming and placing the cards over the board.
#include "game/shell/card.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "game/shell/board_view.h"
#include "game/shell/card_look.h"

namespace shell {

Card::Card(const QString& objectName, QWidget* board) : QWidget(board) {
    setObjectName(objectName);
    hide();
}

void Card::SetScale(const Scale& scale) {
    if (scale == scale_) return;
    scale_ = scale;
    if (!built_) return;  // laid out at the scale once built
    card::Zoom(this, scale_);
    Rescaled();
    if (isVisible()) Place();
}

bool Card::TakeKey(int) { return false; }

void Card::KeepClearOf(int cell) {
    clearOf_ = cell;
    if (isVisible()) Place();
}

void Card::EnsureBuilt() {
    if (built_) return;
    built_ = true;
    Build();
    card::Zoom(this, scale_);
    Rescaled();
}

void Card::ShowOverBoard() {
    EnsureBuilt();
    Place();
    show();
    raise();
}

void Card::Place() {
    card::CentreOverCells(this, scale_);
    if (clearOf_ == 0) return;
    const QRect kept = CellRect(clearOf_, scale_);
    if (!geometry().intersects(kept)) return;
    // Above or below the cell, whichever side has the more room, as far from it as the cells go.
    const QSize client = scale_.Map(kClientSize);
    const QRect cells(0, scale_.Map(kBoardTop), client.width(),
                      client.height() - scale_.Map(kBoardTop));
    QRect area = geometry();
    const int gap = scale_.Map(4);
    if (kept.top() - cells.top() > cells.bottom() - kept.bottom()) {
        area.moveBottom(std::min(area.bottom(), kept.top() - gap));
    } else {
        area.moveTop(std::max(area.top(), kept.bottom() + gap));
    }
    setGeometry(area);
}

QLabel* Card::AddLabel(const QString& objectName, const QString& text, int pixelSize) {
    auto* label = new QLabel(text, this);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(card::BoldFont(label, pixelSize));
    card::MakeBrown(label);
    return label;
}

void Card::mousePressEvent(QMouseEvent* event) { event->accept(); }

void Card::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    card::PaintPanel(painter, rect(), scale_);
}

}  // namespace shell
