// The user's own level folder, under their data folder.
#include "common/user_levels.h"

#include <QDir>
#include <QStandardPaths>

namespace common {

QString UserLevelFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("plinkard/levels"));
}

}  // namespace common
