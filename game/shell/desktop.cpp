// The desktop services the game window uses, realised with Qt.
#include "game/shell/desktop.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace shell {

QString QtDesktop::AskForLevel(QWidget* parent, const QString& folder) {
    // Qt's own dialog matches name patterns regardless of case, so "level1.bdt" shows under
    // "*.BDT" as it does on the system the levels come from.
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Choose a Level."), folder,
                                        QStringLiteral("文件 (*.BDT);;All files (*.*)"), nullptr,
                                        QFileDialog::DontUseNativeDialog);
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
