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

QRect Card::Cells() const {
    const QSize client = scale_.Map(kClientSize);
    return {0, scale_.Map(kBoardTop), client.width(), client.height() - scale_.Map(kBoardTop)};
}

void Card::FitWithinCells() {
    // Zoomed afresh each time, as rows come and go (today's review) and the scale changes.
    card::Zoom(this, scale_);
    adjustSize();
    const int room = Cells().height();
    Scale fitted = scale_;
    // A card with more rows than the cells have room for at the picture's scale is drawn a little
    // smaller, so its last buttons stay whole; pictures drawn at the scale keep their size, hence
    // the second and third look.
    for (int tries = 0; tries < 3 && height() > room && fitted.cellPixels() > 8; ++tries) {
        const int cell = static_cast<int>(fitted.cellPixels() * double(room) / height());
        fitted = Scale(std::clamp(cell, 8, fitted.cellPixels() - 1), scale_.devicePixelRatio());
        card::Zoom(this, fitted);
        adjustSize();
    }
}

void Card::Place() {
    FitWithinCells();
    card::CentreOverCells(this, scale_);
    if (clearOf_ == 0) return;
    const QRect kept = CellRect(clearOf_, scale_);
    if (!geometry().intersects(kept)) return;
    // Above or below the cell, whichever side has the more room, as far from it as the cells go.
    const QRect cells = Cells();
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
