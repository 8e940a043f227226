// The game's five sound cues and the window's own sounds (the cheer, the hint's chime, the call to
// try again), synthesized from scratch so they can be rebuilt at any time.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

struct CueSound {
    std::string fileName;  // the name the game plays it by
    std::vector<double> samples;
};

// Every cue and the window's own sounds, each scaled to the same loudness over its loudest 50 ms.
std::vector<CueSound> AllCues();

}  // namespace soundgen
