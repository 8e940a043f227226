// The desktop services the game window uses, realised with Qt.
#include "game/shell/desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#include "common/user_levels.h"

namespace shell {

QString QtDesktop::AskForLevel(QWidget* parent, const QString& folder) {
    // Qt's own dialog matches name patterns regardless of case, so "level1.bdt" shows under
    // "*.BDT" as level files are named either way. "*" rather than "*.*": a name need not have
    // a dot.
    QFileDialog dialog(parent, QStringLiteral("Choose a Level."), folder,
                       QStringLiteral("文件 (*.BDT);;All files (*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Teachers' own levels, one click away once the editor has saved some.
    const QString userLevels = common::UserLevelFolder();
    if (QFileInfo(userLevels).isDir()) {
        QList<QUrl> places = dialog.sidebarUrls();
        places << QUrl::fromLocalFile(userLevels);
        dialog.setSidebarUrls(places);
    }
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

bool QtDesktop::StartDetached(const QString& program) {
    return QProcess::startDetached(program, {});
}

bool QtDesktop::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

void QtDesktop::Inform(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text);
}

void QtDesktop::Warn(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::warning(parent, title, text);
}

}  // namespace shell
