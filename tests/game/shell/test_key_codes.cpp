// Keys as the movement rules see them.
#include <gtest/gtest.h>

#include <Qt>

#include "game/shell/key_codes.h"

namespace {

TEST(KeyCodes, OnlyTheArrowsMoveTheMan) {
    EXPECT_EQ(shell::RulesKey(Qt::Key_Left), rules::Key::Left);
    EXPECT_EQ(shell::RulesKey(Qt::Key_Up), rules::Key::Up);
    EXPECT_EQ(shell::RulesKey(Qt::Key_Right), rules::Key::Right);
    EXPECT_EQ(shell::RulesKey(Qt::Key_Down), rules::Key::Down);
    // Latin-1 keys such as '(' share their numbers with the desktop's arrow codes.
    const auto isArrow = [](int k) {
        return k == Qt::Key_Left || k == Qt::Key_Up || k == Qt::Key_Right || k == Qt::Key_Down;
    };
    for (int k = 0x20; k <= 0xff; ++k) EXPECT_EQ(shell::RulesKey(k), rules::Key::Other) << k;
    for (int k = Qt::Key_Escape; k <= Qt::Key_Escape + 0x200; ++k) {
        if (!isArrow(k)) {
            EXPECT_EQ(shell::RulesKey(k), rules::Key::Other) << k;
        }
    }
}

}  // namespace
