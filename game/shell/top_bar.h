// The top bar picTop: the painted buttons, their hot areas, the target caption and the results.
#pragma once

#include <QWidget>
#include <string>

class QLabel;

namespace shell {

class HotArea;
class Pictures;

class TopBar : public QWidget {
  public:
    // The caption is this, then the level's word.
    static QString Caption(const std::string& word);

    TopBar(const Pictures& pictures, QWidget* parent);

    HotArea* open() const { return open_; }
    HotArea* check() const { return check_; }
    QLabel* caption() const { return caption_; }
    QLabel* wrong() const { return wrong_; }
    QLabel* right() const { return right_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Places a child by the coordinates of the bar's inner area, inside the sunken frame.
    void Place(QWidget* child, int x, int y, int width, int height);

    const Pictures& pictures_;
    HotArea* open_;
    HotArea* check_;
    QLabel* caption_;
    QLabel* wrong_;
    QLabel* right_;
};

}  // namespace shell
