// Fitting the picture to the room the window gives it, and the pond that fills the rest.
#include "game/shell/stage.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include "common/board_look.h"

namespace shell {

namespace {

// The pond around the picture continues the picture's own bands: the top bar's brown, the sky
// and the water, each as deep as in the picture beside it.
constexpr int kBarBottom = 49;  // design rows of the top bar
constexpr int kSkyBottom = 88;  // and of the sky below it, down to where the water is full

}  // namespace

Stage::Stage(QWidget* picture, QSize design, QWidget* bar, int barDesignHeight, QWidget* parent)
    : QWidget(parent),
      picture_(picture),
      design_(design),
      bar_(bar),
      barDesignHeight_(barDesignHeight) {
    picture_->setParent(this);
    setMinimumSize(design_);
    setAttribute(Qt::WA_OpaquePaintEvent);
    bar_->setFixedHeight(BarHeight());
}

int Stage::BarHeight() const {
    return scale_.Map(design_.height() + barDesignHeight_) - scale_.Map(design_.height());
}

void Stage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Fit();
}

void Stage::Fit() {
    // The room is the bar's and the stage's together: whatever the bar's height now, at the scale
    // found the two fit in it.
    const QSize room(width(), height() + bar_->height());
    const Scale fitting =
        Scale::ToFit(room, design_ + QSize(0, barDesignHeight_), devicePixelRatioF());
    if (fitting != scale_) {
        scale_ = fitting;
        bar_->setFixedHeight(BarHeight());
        emit scaleChanged(scale_);
    }
    // Centred across, but right under the menu bar: a taller window has its room to spare below,
    // where the pond goes on, and the top bar never floats in a band of sky.
    picture_->move((width() - picture_->width()) / 2, 0);
}

void Stage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // On another screen the density may differ; the window's handle exists once it is shown.
    if (QWindow* handle = window()->windowHandle(); handle != nullptr && !watchingScreen_) {
        connect(handle, &QWindow::screenChanged, this, &Stage::Fit);
        watchingScreen_ = true;
    }
    Fit();
}

void Stage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect picture = picture_->geometry();
    const int barBottom = picture.top() + scale_.Map(kBarBottom);
    const int skyBottom = picture.top() + scale_.Map(kSkyBottom);
    const QRect exposed = event->rect();
    const auto band = [&](int top, int bottom, const common::Rgb& colour) {
        painter.fillRect(exposed & QRect(0, top, width(), bottom - top),
                         common::To<QColor>(colour));
    };
    band(0, barBottom, common::kBrown);
    band(barBottom, skyBottom, common::kPondSky);
    band(skyBottom, height(), common::kPondWater);
}

}  // namespace shell
