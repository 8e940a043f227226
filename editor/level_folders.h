// The folders the editor offers for levels: the program's own, or the user's when that is shut.
#pragma once

#include <QString>

namespace editor {

// ~/.local/share/plinkard/levels: where a teacher's levels go when the program folder is not
// theirs.
QString UserLevelFolder();
// Where the save dialog starts: the program folder when it can be written, else the user's level
// folder, which is made here if it does not exist yet.
QString SaveFolder(const QString& programFolder);

}  // namespace editor
