// An image box: shows one picture with its pixels repeated or smoothed to the box's size, with
// an optional thin border, and reports clicks and the presses, drags and releases that start on it.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace editor {

class ImageBox : public QWidget {
    Q_OBJECT

  public:
    // Natural: the picture's own pixels, repeated as the box grows (the board's cells); Stretch:
    // smoothed to the box (the palette).
    enum class Fit { Natural, Stretch };

    ImageBox(const QString& name, const QRect& geometry, Fit fit, bool bordered, QWidget* parent);

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }

  signals:
    void clicked();
    // Positions are in the parent's coordinates. While the left button stays down after a press
    // here, this box receives the pointer's moves even where it is over another widget, so a
    // drag is reported by the box it started on.
    void pressed(QPoint at);
    void dragged(QPoint at);
    void released(QPoint at);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QRect pictureRect() const;

    Fit fit_;
    bool bordered_;
    QImage image_;
    // The picture prepared for the box's size in device pixels, rebuilt when either changes.
    QPixmap prepared_;
};

}  // namespace editor
