// Key codes as the movement rules see them.
#include <gtest/gtest.h>

#include <Qt>

#include "game/shell/key_codes.h"

namespace {

TEST(KeyCodes, ArrowsAndCommonKeysGetTheirVirtualKeyNumbers) {
    const struct {
        int qtKey;
        int code;
    } cases[] = {
        {Qt::Key_Left, 37}, {Qt::Key_Up, 38},    {Qt::Key_Right, 39},  {Qt::Key_Down, 40},
        {Qt::Key_Alt, 18},  {Qt::Key_Space, 32}, {Qt::Key_A, 65},      {Qt::Key_Z, 90},
        {Qt::Key_0, 48},    {Qt::Key_F1, 112},   {Qt::Key_Escape, 27},
    };
    for (const auto& c : cases) EXPECT_EQ(shell::VirtualKeyCode(c.qtKey), c.code) << c.qtKey;
}

TEST(KeyCodes, NoOtherKeyPassesForAnArrow) {
    // Latin-1 keys such as '(' share their numbers with arrow codes; they must not move the man.
    auto isArrowKey = [](int k) {
        return k == Qt::Key_Left || k == Qt::Key_Up || k == Qt::Key_Right || k == Qt::Key_Down;
    };
    auto check = [&](int k) {
        if (isArrowKey(k)) return;
        const int code = shell::VirtualKeyCode(k);
        EXPECT_TRUE(code < 37 || code > 40) << "Qt key " << k << " gives " << code;
    };
    for (int k = 0x20; k <= 0xff; ++k) check(k);
    for (int k = Qt::Key_Escape; k <= Qt::Key_Escape + 0x200; ++k) check(k);
}

}  // namespace
