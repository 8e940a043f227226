// A stand-in for the window's sound, for playing the rules without a window.
#pragma once

#include "game/rules/cues.h"

namespace rules {

class SilentCues : public CuePlayer {
  public:
    void PlayCue(Cue, CueMode) override {}
    void Beep() override {}
};

}  // namespace rules
