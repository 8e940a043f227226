// Who made the game and where to reach them: shown by the window title, the Help menu and the about
// box.
#pragma once

#include "plinkard/version.h"

namespace shell {

inline constexpr char kWindowCaption[] = "Zorvik Lumastel V" PLINKARD_VERSION;
inline constexpr char kHomePage[] = "https://plinkard.example.org/";
inline constexpr char kContactAddress[] = "hello@plinkard.example.org";

}  // namespace shell
