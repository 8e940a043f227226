// The folders the editor offers for levels: the program's own, or the user's when that is shut.
#pragma once

#include <QString>

namespace editor {

// Where the save dialog starts: the program folder when it can be written, else the user's level
// folder (common::UserLevelFolder), which is made here if it does not exist yet.
QString SaveFolder(const QString& programFolder);

}  // namespace editor
