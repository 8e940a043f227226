// Application-wide settings the game needs before and after its QApplication exists.
#pragma once

#include "common/command_line.h"

class QApplication;

namespace shell {

// The switch that starts the game full screen.
inline constexpr char kFullScreenSwitch[] = "fullscreen";

// Plinkard [LEVEL_FILE], with --help and --version.
common::CommandLine GameCommandLine();
// And the game's own options: --fullscreen, --report and --child.
void AddGameOptions(common::CommandLine& commandLine);

// Before the QApplication: whole-number scaling on high-density screens keeps the cells' edges
// on device pixels, and the menu bar stays in the window.
void PrepareApplication();
// After it: the desktop entry the window belongs to, Chinese text in its Simplified glyph forms,
// "宋体" as a Song-style face, Qt's own texts in Chinese, and a style that spares the start-up a
// picture no one sees.
void SetUpApplication(QApplication& app);

}  // namespace shell
