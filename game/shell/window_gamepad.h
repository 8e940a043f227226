// Joins the game pads to the game window.
#pragma once

namespace shell {

class GameWindow;
class Gamepad;

// The pad's keys go where the keyboard's go, its buttons run the window's commands, and SDL is
// set up for it, off the window's thread, once the first frame is on screen.
void ConnectGamepad(GameWindow& window, Gamepad& pad);

}  // namespace shell
