// The columns of Qt's own file dialog in Chinese. Qt writes a file's size and date by the system's
// locale, not by the program's, and has no Chinese for "Folder"; these read like the rest.
#pragma once

class QFileDialog;

namespace common {

// Call before the dialog is shown.
void ShowFileDetailsInChinese(QFileDialog& dialog);

}  // namespace common
