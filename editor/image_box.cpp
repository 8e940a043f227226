// Drawing of the editor's image boxes, and the pointer's presses, drags and releases on them.
#include "editor/image_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace editor {

ImageBox::ImageBox(const QString& name, const QRect& geometry, Fit fit, bool bordered,
                   QWidget* parent)
    : QWidget(parent), fit_(fit), bordered_(bordered) {
    setObjectName(name);
    setGeometry(geometry);
}

void ImageBox::setImage(const QImage& image) {
    if (image.cacheKey() == image_.cacheKey()) return;
    image_ = image;
    prepared_ = QPixmap();
    update();
}

QRect ImageBox::pictureRect() const { return bordered_ ? rect().adjusted(1, 1, -1, -1) : rect(); }

void ImageBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect target = pictureRect();
    const qreal ratio = devicePixelRatioF();
    // Shrinking averages pixels so the small palette pictures stay clean; the cell art, drawn
    // larger on a high-density screen or in a larger window, repeats pixels instead, so it never
    // turns blurry.
    const QSize drawn = (QSizeF(target.size()) * ratio).toSize();
    if (!image_.isNull() && (prepared_.isNull() || prepared_.size() != drawn)) {
        const Qt::TransformationMode mode =
            fit_ == Fit::Stretch ? Qt::SmoothTransformation : Qt::FastTransformation;
        prepared_ = QPixmap::fromImage(image_.scaled(drawn, Qt::IgnoreAspectRatio, mode));
        prepared_.setDevicePixelRatio(ratio);
    }
    if (!prepared_.isNull()) painter.drawPixmap(target.topLeft(), prepared_);
    if (bordered_) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ImageBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return event->ignore();
    emit pressed(mapToParent(event->position().toPoint()));
}

void ImageBox::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return event->ignore();
    emit dragged(mapToParent(event->position().toPoint()));
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return event->ignore();
    const QPoint at = event->position().toPoint();
    if (rect().contains(at)) emit clicked();
    emit released(mapToParent(at));
}

}  // namespace editor
