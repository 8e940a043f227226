// The menu bar as part of the picture: its text, its menus' items and its corner buttons grow with
// the picture, so that a child at a large window reads the menus and hits 提示 as easily as a tile.
#pragma once

#include <QFont>
#include <QList>
#include <QSize>

#include "game/shell/scale.h"

class QMenu;
class QMenuBar;
class QToolButton;

namespace shell {

class GrowingMenuBar {
  public:
    // Once the bar's menus and corner buttons are made: their sizes now are those of the default
    // scale.
    explicit GrowingMenuBar(QMenuBar& bar);

    // The bar's height at the default scale: as tall as its tallest corner button or menu title.
    int designHeight() const { return designHeight_; }
    // Draws the bar's text and icons at scale, its corner buttons as tall as the bar is now.
    void SetScale(const Scale& scale);

  private:
    struct Corner {
        QToolButton* button;
        QSize designIcon;
    };
    struct Menu {
        QMenu* menu;
        int designWidth;
    };

    QMenuBar& bar_;
    QFont designFont_;
    int designHeight_;
    QList<Corner> corners_;
    QList<Menu> menus_;
};

}  // namespace shell
