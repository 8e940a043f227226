// The hint on the board: a big bobbing arrow beside the man, or pointing up at the check button.
#pragma once

#include <QIcon>
#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <optional>

namespace shell {

// Lies over the whole client area and lets every click through. Draws in the client area's design
// pixels, scaled to its own size, so it grows with the picture under it.
class HintArrow : public QWidget {
  public:
    explicit HintArrow(QWidget* board);

    // Points from the man's cell (its top-left, in design pixels) one way: dx, dy of -1, 0 or 1.
    void PointFrom(QPoint cellTopLeft, int dx, int dy);
    // Points up at the check button, centred at x in design pixels, below the top bar.
    void PointUpAt(int x);
    void Clear();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Show(QPointF base, QPointF direction);

    // Where the arrow's base sits and which way it points, in design pixels.
    QPointF base_;
    QPointF direction_;
    QTimer bob_;
    int phase_ = 0;
};

// A light bulb for the hint command, drawn here so it is sharp at any size.
QIcon LightBulbIcon();

}  // namespace shell
