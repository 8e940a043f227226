// Application-wide settings the game needs before and after its QApplication exists.
#pragma once

class QApplication;

namespace shell {

// Before the QApplication: whole-number scaling on high-density screens keeps the cells' edges
// on device pixels, and the menu bar stays in the window.
void PrepareApplication();
// After it: Chinese text in its Simplified glyph forms, and "宋体" as a Song-style face.
void SetUpFonts(QApplication& app);

}  // namespace shell
