// Who made the game and where to reach them: shown by the window title, the Help menu and the about
// box.
#pragma once

namespace shell {

inline constexpr char kWindowCaption[] = "Zorvik Lumastel V2.7";
inline constexpr char kHomePage[] = "https://plinkard.example.org/";
inline constexpr char kContactAddress[] = "hello@plinkard.example.org";

}  // namespace shell
