// One lock for setting SDL's subsystems up and down.
#pragma once

#include <mutex>

namespace shell {

// The sound and the pads set up their parts of SDL on threads of their own, and SDL counts its
// subsystems without a lock: every SDL_InitSubSystem and SDL_QuitSubSystem of the game holds this.
inline std::mutex& SdlSetUpLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace shell
