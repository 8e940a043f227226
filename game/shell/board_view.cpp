// Drawing of the board over the background, cell by cell.
#include "game/shell/board_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "game/shell/pictures.h"

namespace shell {

namespace {

const QColor kOrange(255, 128, 0);

// The part of a picture that lies under rect of the widget, in the picture's own pixels.
QRectF Under(const QRect& rect, double devicePixelRatio) {
    return QRectF(QPointF(rect.topLeft()) * devicePixelRatio,
                  QSizeF(rect.size()) * devicePixelRatio);
}

}  // namespace

QRect CellRect(int cell, const Scale& scale) {
    const int size = scale.cellPixels();
    return QRect(level::ColumnOf(cell) * size, scale.Map(kBoardTop) + level::RowOf(cell) * size,
                 size, size);
}

BoardView::BoardView(const Pictures& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures) {
    setObjectName(QStringLiteral("Image1"));
    setFixedSize(kClientSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::SetScale(const Scale& scale) {
    if (scale == scale_) return;
    scale_ = scale;
    setFixedSize(scale.Map(kClientSize));
    update();
}

int BoardView::CellAt(QPoint at) const {
    return common::CellAt(at.x(), at.y() - scale_.Map(kBoardTop), scale_.cellPixels());
}

void BoardView::Show(const rules::GameState& state) {
    for (int cell = 1; cell <= level::kCellCount; ++cell) {
        const rules::Picture picture = state.picture(cell);
        if (picture == shown_[cell]) continue;
        shown_[cell] = picture;
        update(CellRect(cell, scale_));
    }
}

void BoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The pictures are ready at the size they are drawn; nothing is resized here.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, kOrange);
    const QPixmap& background = pictures_.background(scale_);
    painter.drawPixmap(exposed.topLeft(), background,
                       Under(exposed, background.devicePixelRatio()));
    // Only the cells the exposed area reaches, from its top-left cell to its bottom-right one.
    const QRect cells = exposed & CellRect(1, scale_).united(CellRect(level::kCellCount, scale_));
    const int first = CellAt(cells.topLeft());
    const int last = CellAt(cells.bottomRight());
    for (int row = level::RowOf(first); !cells.isEmpty() && row <= level::RowOf(last); ++row) {
        for (int column = level::ColumnOf(first); column <= level::ColumnOf(last); ++column) {
            const int cell = level::CellIndex(row, column);
            const QRect rect = CellRect(cell, scale_);
            if (!event->region().intersects(rect)) continue;
            const QPixmap& pixmap = pictures_.Of(shown_[cell], scale_);
            if (!pixmap.isNull()) painter.drawPixmap(rect.topLeft(), pixmap);
        }
    }
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
}

}  // namespace shell
