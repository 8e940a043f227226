// The menu bar's text, menus and corner buttons drawn at the picture's scale.
#include "game/shell/growing_menu_bar.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace shell {

GrowingMenuBar::GrowingMenuBar(QMenuBar& bar)
    : bar_(bar), designFont_(bar.font()), designHeight_(bar.sizeHint().height()) {
    for (QToolButton* button : bar.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        // The bar's own overflow button never shows: its menus always fit.
        if (button != bar.cornerWidget(Qt::TopLeftCorner) &&
            button != bar.cornerWidget(Qt::TopRightCorner)) {
            continue;
        }
        corners_.append({button, button->iconSize()});
    }
}

void GrowingMenuBar::SetScale(const Scale& scale) {
    QFont font = designFont_;
    if (designFont_.pixelSize() > 0) {
        font.setPixelSize(scale.Map(designFont_.pixelSize()));
    } else {
        font.setPointSizeF(scale.MapF(designFont_.pointSizeF()));
    }
    bar_.setFont(font);
    // A menu is a window of its own, which takes no font from the bar that opens it.
    for (QMenu* menu : bar_.findChildren<QMenu*>()) menu->setFont(font);
    // The whole height of the bar is the buttons', the easiest targets a menu bar can offer.
    for (const Corner& corner : corners_) {
        corner.button->setIconSize(scale.Map(corner.designIcon));
        corner.button->setFixedHeight(bar_.maximumHeight());
    }
}

}  // namespace shell
