// A click is a press and a release inside the area, as with a button.
#include "game/shell/hot_area.h"

#include <QCursor>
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

ClickWatcher* ClickWatcher::Watch(QWidget* control, const QString& toolTip, const QCursor& cursor) {
    control->setToolTip(toolTip);
    control->setCursor(cursor);
    auto* watcher = new ClickWatcher(control);
    control->installEventFilter(watcher);
    return watcher;
}

bool ClickWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    // Taking the press keeps the release coming to the same control.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint())) {
        emit clicked();
    }
    return true;
}

}  // namespace shell
