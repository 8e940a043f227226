// Starts the game as a process of its own, without a shell between.
#include "editor/game_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace editor {

bool DetachedGameLauncher::Launch(const QString& program, const QString& levelPath) {
    return QProcess::startDetached(program, {levelPath});
}

QString GameProgram() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Plinkard"));
}

}  // namespace editor
