// How often the game's two timers tick: every rule that runs "as the game would" counts in these.
#pragma once

#include <chrono>

namespace rules {

// Boulders and diamonds fall and roll once each gravity tick.
inline constexpr std::chrono::milliseconds kGravityTick{200};
// One letter drops a row each letter tick.
inline constexpr std::chrono::milliseconds kLetterTick{100};
// Settle plays two letter ticks to each gravity tick, as the timers do.
static_assert(kGravityTick == 2 * kLetterTick);

}  // namespace rules
