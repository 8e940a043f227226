// The cheer that goes with the celebration at the end of a pack: a sound of the window, which the
// rules know nothing of.
#pragma once

namespace shell {

class Fanfare {
  public:
    virtual ~Fanfare() = default;
    // Starts and returns at once, replacing any cue still playing.
    virtual void PlayFanfare() = 0;
};

}  // namespace shell
