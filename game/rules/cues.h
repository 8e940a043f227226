// How the rules ask for sounds, without knowing the desktop.
#pragma once

#include <iterator>

namespace rules {

enum class Cue { Step, Boulder, Diamond, Crush, Letter };

// Every cue once, in the enum's order, for whoever keeps something per cue.
inline constexpr Cue kAllCues[] = {Cue::Step, Cue::Boulder, Cue::Diamond, Cue::Crush, Cue::Letter};
inline constexpr int kCueCount = static_cast<int>(std::size(kAllCues));
static_assert(static_cast<int>(Cue::Letter) == kCueCount - 1, "a new cue belongs in kAllCues");

// The cue's name in levelsim's output. A switch without a default, so a new cue without a name
// does not compile with our warnings.
constexpr const char* CueName(Cue cue) {
    switch (cue) {
        case Cue::Step: return "step";
        case Cue::Boulder: return "boulder";
        case Cue::Diamond: return "diamond";
        case Cue::Crush: return "crush";
        case Cue::Letter: return "letter";
    }
    return "";
}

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
