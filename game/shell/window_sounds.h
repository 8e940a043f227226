// The window's own sounds, which the rules know nothing of: the cheer that goes with the
// celebration at the end of a pack, and the chime that comes with a hint.
#pragma once

namespace shell {

class WindowSounds {
  public:
    virtual ~WindowSounds() = default;
    // Each starts and returns at once, replacing any cue still playing.
    virtual void PlayFanfare() = 0;
    virtual void PlayHintChime() = 0;
};

}  // namespace shell
