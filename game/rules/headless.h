// Stand-ins for the window's sound and level dialog, for playing the rules without a window.
#pragma once

#include <string>

#include "game/rules/cues.h"

namespace rules {

class SilentCues : public CuePlayer {
public:
    void PlayCue(Cue, CueMode) override {}
    void Beep() override {}
};

// The user cancels every level dialog.
class NoLevelChoice : public LevelChooser {
public:
    std::string AskForLevel() override { return {}; }
};

}  // namespace rules
