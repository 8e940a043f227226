// A word's picture: its emoji drawn from the colour emoji font, as large as the widget allows.
#pragma once

#include <QString>
#include <QWidget>
#include <string>

class QPainter;

namespace shell {

// Draws the emoji (UTF-8) as large as fits in area, centred; nothing for an empty one.
void DrawWordPicture(QPainter& painter, const QRect& area, const std::string& picture);

class WordPicture : public QWidget {
    Q_OBJECT

  public:
    explicit WordPicture(QWidget* parent);

    // The emoji in UTF-8; empty hides the picture.
    void Show(const std::string& picture);
    const QString& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString picture_;
};

}  // namespace shell
