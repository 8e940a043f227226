// File dialogs and message boxes shown over the editor window.
#include "editor/qt_editor_dialogs.h"

#include <QMessageBox>
#include <QPushButton>

#include "common/level_dialog.h"

namespace editor {

QString QtEditorDialogs::AskOpenPath() {
    return common::AskLevelPath(window_, {.purpose = common::LevelDialog::Purpose::Open,
                                          .levelFiles = QStringLiteral("关卡文件"),
                                          .allFiles = QStringLiteral("所有文件")});
}

QString QtEditorDialogs::AskSavePath(const QString& folder) {
    return common::AskLevelPath(window_, {.purpose = common::LevelDialog::Purpose::Save,
                                          .levelFiles = QStringLiteral("关卡文件"),
                                          .allFiles = QStringLiteral("所有文件"),
                                          .folder = folder});
}

void QtEditorDialogs::ShowProblem(const QString& message) {
    QMessageBox box(QMessageBox::Information, window_->windowTitle(), message, QMessageBox::Ok,
                    window_);
    box.exec();
}

EditorDialogs::UnsavedChoice QtEditorDialogs::AskSaveChanges() {
    QMessageBox box(QMessageBox::Question, window_->windowTitle(),
                    QStringLiteral("这个关卡改过了，还没有保存。\n关掉之前要保存吗？"),
                    QMessageBox::NoButton, window_);
    QPushButton* save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("不保存"), QMessageBox::DestructiveRole);
    box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == save) return UnsavedChoice::Save;
    if (box.clickedButton() == discard) return UnsavedChoice::Discard;
    // Closing the question itself keeps the editor open, like 取消.
    return UnsavedChoice::Cancel;
}

bool QtEditorDialogs::AskSaveAnyway(const QString& why) {
    QMessageBox box(QMessageBox::Warning, window_->windowTitle(),
                    why + QStringLiteral("\n\n仍然保存？"), QMessageBox::NoButton, window_);
    // Alt+S and Alt+N, for teachers who keep their hands on the keyboard.
    QPushButton* save = box.addButton(QStringLiteral("仍然保存(&S)"), QMessageBox::AcceptRole);
    QPushButton* back = box.addButton(QStringLiteral("先不保存(&N)"), QMessageBox::RejectRole);
    box.setDefaultButton(back);
    box.exec();
    return box.clickedButton() == save;
}

void QtEditorDialogs::ShowCheckAnswer(const QString& message) {
    QMessageBox box(QMessageBox::Information, window_->windowTitle(), message, QMessageBox::Ok,
                    window_);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

}  // namespace editor
