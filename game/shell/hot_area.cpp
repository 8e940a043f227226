// A click is a press and a release inside the area, as with a button.
#include "game/shell/hot_area.h"

#include <QMouseEvent>

namespace shell {

HotArea::HotArea(const QString& name, const QString& toolTip, const QCursor& cursor,
                 QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    setToolTip(toolTip);
    setCursor(cursor);
}

void HotArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) event->accept();
}

void HotArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

}  // namespace shell
