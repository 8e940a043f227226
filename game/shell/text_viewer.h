// 玩法说明: the game's read-me in a window of its own, the same on every desktop.
#pragma once

#include <QPlainTextEdit>

#include "game/shell/scale.h"

namespace shell {

class TextViewer : public QPlainTextEdit {
  public:
    // A window of its own, owned by parent so that closing the game closes it too. A file that
    // cannot be read is said so in the window.
    TextViewer(const QString& path, QWidget* parent);

    // Its text grows with the game's picture, and the window with its text, within the screen.
    // First before it shows: it comes up over the middle of the game at that size.
    void SetScale(const Scale& scale);

  private:
    Scale scale_;
    QStringList lines_;
    bool placed_ = false;
};

}  // namespace shell
