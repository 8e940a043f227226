// The sound's side of the game window's start-up.
#include "game/shell/window_sound.h"

#include "game/shell/game_window.h"
#include "game/shell/sdl_cue_player.h"

namespace shell {

void ConnectSound(GameWindow& window, SdlCuePlayer& sound, const QString& programFolder) {
    sound.SetMuted(!window.soundOn());
    QObject::connect(&window, &GameWindow::soundSwitched, &window,
                     [&sound](bool on) { sound.SetMuted(!on); });
    // Even on its own thread, setting up competes for the processor with the first frame.
    QObject::connect(&window, &GameWindow::firstFrameShown, &window,
                     [&sound, programFolder] { sound.Load(programFolder); });
}

}  // namespace shell
