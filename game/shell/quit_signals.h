// SIGTERM and SIGINT close the game window as its close button does, so the level in play is
// recorded as left and the window remembered, instead of the process simply ending.
#pragma once

#include <functional>

class QWidget;

namespace shell {

// Call once, with the window that ends the program when it closes, and how to close it without
// asking anyone.
void CloseOnQuitSignals(QWidget& window, std::function<void()> close);

}  // namespace shell
