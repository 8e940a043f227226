// An image box: shows one picture at natural size or stretched, with an optional thin border,
// and reports clicks.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace editor {

class ImageBox : public QWidget {
    Q_OBJECT

  public:
    enum class Fit { Natural, Stretch };

    ImageBox(const QString& name, const QRect& geometry, Fit fit, bool bordered, QWidget* parent);

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QRect pictureRect() const;

    Fit fit_;
    bool bordered_;
    QImage image_;
    // The picture prepared for the screen's pixel ratio, rebuilt when either changes.
    QPixmap prepared_;
    qreal preparedRatio_ = 0;
};

}  // namespace editor
