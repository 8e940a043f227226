// Qt's own texts (file dialogs, "OK", "Yes"/"No") and its numbers and dates in Chinese, like the
// rest of both programs.
#pragma once

class QCoreApplication;

namespace common {

// Makes Simplified Chinese the locale Qt writes sizes, dates and file types by, and loads Qt's
// own translation into it when that is installed; English texts stay otherwise.
void InstallChineseQtTexts(QCoreApplication& app);

}  // namespace common
