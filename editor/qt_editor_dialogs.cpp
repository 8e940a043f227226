// File dialogs and messages shown over the editor window.
#include "editor/qt_editor_dialogs.h"

#include <QMessageBox>

namespace editor {

QString QtEditorDialogs::AskOpenPath() {
    return AskPath(QFileDialog::AcceptOpen,
                   {QStringLiteral("文件 (*.BDT)"), QStringLiteral("All files (*.*)")});
}

QString QtEditorDialogs::AskSavePath() {
    return AskPath(QFileDialog::AcceptSave,
                   {QStringLiteral("Data files (*.BDT)"), QStringLiteral("All files (*.*)")});
}

QString QtEditorDialogs::AskPath(QFileDialog::AcceptMode mode, const QStringList& filters) {
    // Qt's own dialog matches patterns without regard to case, so "level1.bdt" shows under
    // "*.BDT"; a desktop's native dialog may not. No title, folder or default suffix is set: the
    // dialog names itself after its mode and a name typed without an extension stays as typed.
    QFileDialog dialog(window_);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // Opening accepts a name that does not exist yet; the level file is then created empty.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.selectedFiles().value(0);
}

void QtEditorDialogs::ShowProblem(const QString& message) {
    QMessageBox box(QMessageBox::Information, window_->windowTitle(), message, QMessageBox::Ok,
                    window_);
    box.exec();
}

}  // namespace editor
