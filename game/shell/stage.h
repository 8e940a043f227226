// The window's client area at any size: the game's picture scaled as one to the largest size that
// fits, centred across under the menu bar, with the pond's colours around it. The bar above grows
// with the picture, so the scale is the one at which both fit the window.
#pragma once

#include <QWidget>

#include "game/shell/scale.h"

namespace shell {

class Stage : public QWidget {
    Q_OBJECT

  public:
    // picture: the widget that draws the client area at a scale, made a child of the stage; its
    // size at the default scale is design. bar: the bar above the stage, barDesignHeight tall at
    // the default scale; the stage gives it its share of the window's height at every scale.
    Stage(QWidget* picture, QSize design, QWidget* bar, int barDesignHeight, QWidget* parent);

    const Scale& scale() const { return scale_; }

  signals:
    // The picture is to be drawn at a new scale; the stage centres it once this returns.
    void scaleChanged(const Scale& scale);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Finds the scale for the window's room and the screen's density, sizes the bar for it, and
    // centres the picture.
    void Fit();
    // The bar's rows at the scale: its bottom edge is where the picture's would be, were the bar
    // part of it, so the two never take more than the room the scale was found for.
    int BarHeight() const;

    QWidget* picture_;
    QSize design_;
    QWidget* bar_;
    int barDesignHeight_;
    Scale scale_;
    bool watchingScreen_ = false;
};

}  // namespace shell
