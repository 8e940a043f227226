// Invisible clickable patches over the buttons painted on the top bar, and clickable labels.
#pragma once

#include <QWidget>

namespace shell {

class HotArea : public QWidget {
    Q_OBJECT

  public:
    HotArea(const QString& name, const QString& toolTip, const QCursor& cursor, QWidget* parent);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Makes an existing control clickable like a hot area, with its own cursor and tooltip.
class ClickWatcher : public QObject {
    Q_OBJECT

  public:
    // Watches control; the watcher lives and dies with it.
    static ClickWatcher* Watch(QWidget* control, const QString& toolTip, const QCursor& cursor);

  signals:
    void clicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using QObject::QObject;
};

}  // namespace shell
