// How the rules ask for sounds, without knowing the desktop.
#pragma once

namespace rules {

enum class Cue { Step, Boulder, Diamond, Crush, Letter };

enum class CueMode {
    Async,  // starts and returns at once; replaces a cue still playing
    Sync,   // returns when the cue has played out
};

class CuePlayer {
  public:
    virtual ~CuePlayer() = default;
    virtual void PlayCue(Cue cue, CueMode mode) = 0;
    virtual void Beep() = 0;
};

}  // namespace rules
