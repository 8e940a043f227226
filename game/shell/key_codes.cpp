// Translation of Qt key numbers into the keys of the movement rules.
#include "game/shell/key_codes.h"

#include <Qt>

namespace shell {

rules::Key RulesKey(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Left: return rules::Key::Left;
        case Qt::Key_Up: return rules::Key::Up;
        case Qt::Key_Right: return rules::Key::Right;
        case Qt::Key_Down: return rules::Key::Down;
        default: return rules::Key::Other;
    }
}

bool IsGoOnKey(int qtKey) {
    return qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter || qtKey == Qt::Key_Space;
}

}  // namespace shell
