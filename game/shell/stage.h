// The window's client area at any size: the game's picture scaled as one to the largest size that
// fits, centred across under the menu bar, with the pond's colours around it.
#pragma once

#include <QWidget>

#include "game/shell/scale.h"

namespace shell {

class Stage : public QWidget {
    Q_OBJECT

  public:
    // picture: the widget that draws the client area at a scale, made a child of the stage; its
    // size at the default scale is design.
    Stage(QWidget* picture, QSize design, QWidget* parent);

    const Scale& scale() const { return scale_; }

  signals:
    // The picture is to be drawn at a new scale; the stage centres it once this returns.
    void scaleChanged(const Scale& scale);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Finds the scale for the stage's size and the screen's density, and centres the picture.
    void Fit();

    QWidget* picture_;
    QSize design_;
    Scale scale_;
    bool watchingScreen_ = false;
};

}  // namespace shell
