// Drawing of the board over the background, cell by cell.
#include "game/shell/board_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "game/shell/pictures.h"

namespace shell {

namespace {

const QColor kOrange(255, 128, 0);

}  // namespace

QRect CellRect(int cell) {
    return QRect(common::CellLeft(cell), common::CellTop(cell), kCellSize, kCellSize);
}

BoardView::BoardView(const Pictures& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures) {
    setObjectName(QStringLiteral("Image1"));
    setFixedSize(kClientWidth, kClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::Show(const rules::GameState& state) {
    for (int cell = 1; cell <= level::kCellCount; ++cell) {
        const rules::Picture picture = state.picture(cell);
        if (picture == shown_[cell]) continue;
        shown_[cell] = picture;
        update(CellRect(cell));
    }
}

void BoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Pixel art scaled on a high-density screen must stay sharp, never smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, kOrange);
    painter.drawPixmap(exposed.topLeft(), pictures_.background(), exposed);
    for (int cell = 1; cell <= level::kCellCount; ++cell) {
        const QRect rect = CellRect(cell);
        if (!event->region().intersects(rect)) continue;
        const QPixmap& pixmap = pictures_.Of(shown_[cell]);
        if (!pixmap.isNull()) painter.drawPixmap(rect.topLeft(), pixmap);
    }
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
}

}  // namespace shell
