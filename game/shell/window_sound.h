// Joins the game's sound to its window: the 声音 switch, and setting up once the window shows.
#pragma once

#include <QString>

namespace shell {

class GameWindow;
class SdlCuePlayer;

// The cues follow the window's sound switch, and the device and cue files of programFolder are
// set up, off the window's thread, once its first frame is on screen.
void ConnectSound(GameWindow& window, SdlCuePlayer& sound, const QString& programFolder);

}  // namespace shell
