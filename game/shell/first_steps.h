// The first level a child ever plays: a child who sits still shows how the man moves.
#pragma once

#include <QTimer>
#include <QWidget>

#include "game/shell/scale.h"

namespace shell {

// While the man has not moved on a child's very first level, 8 s without a key ask for the hint's
// arrow by themselves, and a picture of the arrow keys says 用方向键走一走 over the board. Any key
// puts the picture away and starts the wait again; the first move ends it all.
class FirstSteps : public QWidget {
    Q_OBJECT

  public:
    explicit FirstSteps(QWidget* board);

    // Whether the child is still waiting at the start of a first level; the wait begins when this
    // turns true and ends, picture and all, when it turns false.
    void Follow(bool waiting);
    void KeyPressed();
    void SetScale(const Scale& scale);

    static QString Words() { return QStringLiteral("用方向键走一走"); }

  signals:
    void hintWanted();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void ShowHow();
    void Place();

    QTimer still_;
    bool waiting_ = false;
    bool shown_ = false;  // the hint came for this wait
    Scale scale_;
};

}  // namespace shell
