// The game's five sound cues and its end-of-pack fanfare, synthesized from scratch so they can be
// rebuilt at any time.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

struct CueSound {
    std::string fileName;  // the name the game plays it by
    std::vector<double> samples;
};

// Every cue and the fanfare, each scaled to the same loudness over its loudest 50 ms.
std::vector<CueSound> AllCues();

}  // namespace soundgen
