// Counts the paint events a widget receives: whether a window drew while something was held back.
#pragma once

#include <QEvent>
#include <QObject>

namespace testing_support {

class PaintCounter : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

}  // namespace testing_support
