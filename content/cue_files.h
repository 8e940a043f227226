// The sound cue files that ship beside the game, one per cue, and the window's own sounds.
#pragma once

#include "game/rules/cues.h"

namespace content {

// A switch without a default, so a new cue without a file does not compile with our warnings.
constexpr const char* CueFileName(rules::Cue cue) {
    switch (cue) {
        case rules::Cue::Step: return "stepfor1.wav";
        case rules::Cue::Boulder: return "BOULDER.wav";
        case rules::Cue::Diamond: return "DIAMOND.wav";
        case rules::Cue::Crush: return "AH.wav";
        case rules::Cue::Letter: return "LETTER.wav";
    }
    return "";
}

// The window's own sounds, which the rules never play: the cheer for a right spelling and at the
// end of a pack, the chime that comes with a hint, and the gentle call to try again after a wrong
// spelling.
inline constexpr char kFanfareFileName[] = "HOORAY.wav";
inline constexpr char kHintChimeFileName[] = "HINT.wav";
inline constexpr char kTryAgainFileName[] = "TRYAGAIN.wav";

}  // namespace content
