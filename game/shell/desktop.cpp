// The desktop services the game window uses, realised with Qt.
#include "game/shell/desktop.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#include "common/level_dialog.h"

namespace shell {

// Opens the shared level dialog in its Open mode at folder, with one filter for level files and
// one for all files; the path it hands back is what the caller gets.
QString QtDesktop::AskForLevel(QWidget* parent, const QString& folder) {
    return common::AskLevelPath(parent, {.purpose = common::LevelDialog::Purpose::Open,
                                         .title = QStringLiteral("Choose a Level."),
                                         .levelFiles = QStringLiteral("文件"),
                                         .allFiles = QStringLiteral("All files"),
                                         .folder = folder});
}

// Launches program with no arguments and does not wait for it; false when it could not be started.
bool QtDesktop::StartDetached(const QString& program) {
    return QProcess::startDetached(program, {});
}

bool QtDesktop::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

// QMessageBox's static helpers run their own event loop, so this and Warn return only once the box
// is closed.
void QtDesktop::Inform(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text);
}

void QtDesktop::Warn(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::warning(parent, title, text);
}

}  // namespace shell
