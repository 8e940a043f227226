// The pads' side of the game window.
#include "game/shell/window_gamepad.h"

#include "game/shell/game_window.h"
#include "game/shell/gamepad.h"
#include "game/shell/key_router.h"

namespace shell {

void ConnectGamepad(GameWindow& window, Gamepad& pad) {
    KeyRouter* keys = window.keyRouter();
    // The pad's presses enter the same router as the keyboard's, so the rules cannot tell them
    // apart.
    QObject::connect(&pad, &Gamepad::keyPressed, keys, &KeyRouter::keyPressed);
    QObject::connect(&pad, &Gamepad::keyReleased, keys, &KeyRouter::keyReleased);
    QObject::connect(&pad, &Gamepad::undoWanted, &window, &GameWindow::Undo);
    QObject::connect(&pad, &Gamepad::hintWanted, &window, &GameWindow::ShowHint);
    QObject::connect(&pad, &Gamepad::mapWanted, &window, &GameWindow::OpenMap);
    // Start runs only on firstFrameShown, so this connection must be made before the first frame
    // is shown, or the pad never starts.
    QObject::connect(&window, &GameWindow::firstFrameShown, &pad, &Gamepad::Start);
}

}  // namespace shell
