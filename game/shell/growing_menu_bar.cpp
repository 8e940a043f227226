// The menu bar's text, menus and corner buttons drawn at the picture's scale.
#include "game/shell/growing_menu_bar.h"

#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace shell {

GrowingMenuBar::GrowingMenuBar(QMenuBar& bar)
    : bar_(bar), designFont_(bar.font()), designHeight_(bar.sizeHint().height()) {
    for (const Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
        if (auto* button = qobject_cast<QToolButton*>(bar.cornerWidget(corner))) {
            corners_.append({button, button->iconSize()});
        }
    }
    for (QMenu* menu : bar.findChildren<QMenu*>()) menus_.append({menu, menu->sizeHint().width()});
}

void GrowingMenuBar::SetScale(const Scale& scale) {
    // In whole pixels, as everything else in the picture is drawn.
    QFont font = designFont_;
    font.setPixelSize(scale.Map(QFontInfo(designFont_).pixelSize()));
    bar_.setFont(font);
    // A menu is a window of its own, which takes no font from the bar that opens it. Its width
    // grows as a whole too: measured for larger text, a menu keeps the room around its items as
    // it was and draws the longest ones cut short.
    for (const Menu& menu : menus_) {
        menu.menu->setFont(font);
        menu.menu->setMinimumWidth(scale.Map(menu.designWidth));
    }
    // The whole height of the bar is the buttons', the easiest targets a menu bar can offer.
    for (const Corner& corner : corners_) {
        corner.button->setIconSize(scale.Map(corner.designIcon));
        corner.button->setFixedHeight(bar_.maximumHeight());
    }
}

}  // namespace shell
