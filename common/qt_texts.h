// Qt's own texts (file dialogs, "OK", "Yes"/"No") in Chinese, like the rest of both programs.
#pragma once

class QCoreApplication;

namespace common {

// Loads Qt's Simplified Chinese translation when it is installed; English stays otherwise.
void InstallChineseQtTexts(QCoreApplication& app);

}  // namespace common
