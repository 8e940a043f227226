// Chooses the folder the save dialog starts in.
#include "editor/level_folders.h"

#include <QDir>
#include <QFileInfo>

#include "common/user_levels.h"

namespace editor {

QString SaveFolder(const QString& programFolder) {
    const QFileInfo program(programFolder);
    if (program.isDir() && program.isWritable()) return programFolder;
    // An installed program folder belongs to the system; levels made there would be refused.
    const QString user = common::UserLevelFolder();
    QDir().mkpath(user);
    return user;
}

}  // namespace editor
