// SIGTERM and SIGINT close the game window as its close button does, so the level in play is
// recorded as left and the window remembered, instead of the process simply ending.
#pragma once

class QWidget;

namespace shell {

// Call once, with the window that ends the program when it closes.
void CloseOnQuitSignals(QWidget& window);

}  // namespace shell
