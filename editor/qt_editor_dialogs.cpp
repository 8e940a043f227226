// File dialogs and message boxes shown over the editor window.
#include "editor/qt_editor_dialogs.h"

#include <QMessageBox>
#include <QPushButton>
#include <QToolTip>

#include "common/level_dialog.h"
#include "editor/window_title.h"

namespace editor {

// Open and save share the common level dialog and its Chinese filter names; they differ only in
// purpose and in the suggested name.
QString QtEditorDialogs::AskOpenPath(const QString& folder) {
    return common::AskLevelPath(window_, {.purpose = common::LevelDialog::Purpose::Open,
                                          .levelFiles = QStringLiteral("关卡文件"),
                                          .allFiles = QStringLiteral("所有文件"),
                                          .folder = folder});
}

QString QtEditorDialogs::AskSavePath(const QString& folder, const QString& name) {
    return common::AskLevelPath(window_, {.purpose = common::LevelDialog::Purpose::Save,
                                          .levelFiles = QStringLiteral("关卡文件"),
                                          .allFiles = QStringLiteral("所有文件"),
                                          .folder = folder,
                                          .name = name});
}

// exec blocks until the teacher closes the box, so the caller carries on only after the message
// has been seen.
void QtEditorDialogs::ShowProblem(const QString& message) {
    QMessageBox box(QMessageBox::Information, ProgramCaption(), message, QMessageBox::Ok, window_);
    box.exec();
}

EditorDialogs::UnsavedChoice QtEditorDialogs::AskSaveChanges(Leaving leaving) {
    // Closing the editor gets one wording; every other kind of leaving gets the wording about
    // switching to another level.
    QMessageBox box(
        QMessageBox::Question, ProgramCaption(),
        leaving == Leaving::Close
            ? QStringLiteral("这个关卡改过了，还没有保存。\n关掉之前要保存吗？")
            : QStringLiteral("这个关卡改过了，还没有保存。\n换成别的关卡之前要保存吗？"),
        QMessageBox::NoButton, window_);
    // The roles set where each button sits. RejectRole on 取消 also lets Escape act as cancel.
    QPushButton* save = box.addButton(QStringLiteral("保存(&S)"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QStringLiteral("不保存(&N)"), QMessageBox::DestructiveRole);
    box.addButton(QStringLiteral("取消(&C)"), QMessageBox::RejectRole);
    // Enter saves: keeping the work is the default.
    box.setDefaultButton(save);
    box.exec();
    // The answer comes from comparing the clicked button's pointer, because exec's return value
    // does not identify custom buttons.
    if (box.clickedButton() == save) return UnsavedChoice::Save;
    if (box.clickedButton() == discard) return UnsavedChoice::Discard;
    // Closing the question itself keeps the editor open, like 取消.
    return UnsavedChoice::Cancel;
}

EditorDialogs::OverwriteChoice QtEditorDialogs::AskOverwriteChanged(const QString& name) {
    QMessageBox box(QMessageBox::Warning, ProgramCaption(),
                    QStringLiteral("文件已被修改：\n%1\n\n"
                                   "打开以后，有别的程序或别的人改过这个文件。"
                                   "覆盖的话，那些改动就没有了。")
                        .arg(name),
                    QMessageBox::NoButton, window_);
    // Overwrite gets DestructiveRole, which marks it as the choice that throws away the other
    // person's changes.
    QPushButton* overwrite =
        box.addButton(QStringLiteral("覆盖(&O)"), QMessageBox::DestructiveRole);
    QPushButton* saveAs = box.addButton(QStringLiteral("另存为(&A)…"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("取消(&C)"), QMessageBox::RejectRole);
    // Enter keeps both versions.
    box.setDefaultButton(saveAs);
    box.exec();
    // Escape or closing the box matches neither pointer and ends as Cancel.
    if (box.clickedButton() == overwrite) return OverwriteChoice::Overwrite;
    if (box.clickedButton() == saveAs) return OverwriteChoice::SaveAs;
    return OverwriteChoice::Cancel;
}

// Returns true only when Save As was clicked; cancelling or closing the box gives false.
bool QtEditorDialogs::AskSaveReadOnlyElsewhere(const QString& name) {
    QMessageBox box(QMessageBox::Warning, ProgramCaption(),
                    QStringLiteral("这个文件是只读的，不能修改：\n%1\n\n"
                                   "可以把关卡另存为一个新文件。")
                        .arg(name),
                    QMessageBox::NoButton, window_);
    QPushButton* saveAs = box.addButton(QStringLiteral("另存为(&A)…"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("取消(&C)"), QMessageBox::RejectRole);
    box.setDefaultButton(saveAs);
    box.exec();
    return box.clickedButton() == saveAs;
}

// The caller's reason comes first, and the question is appended after a blank line.
bool QtEditorDialogs::AskSaveAnyway(const QString& why) {
    QMessageBox box(QMessageBox::Warning, ProgramCaption(), why + QStringLiteral("\n\n仍然保存？"),
                    QMessageBox::NoButton, window_);
    // Alt+S and Alt+N, for teachers who keep their hands on the keyboard.
    QPushButton* save = box.addButton(QStringLiteral("仍然保存(&S)"), QMessageBox::AcceptRole);
    QPushButton* back = box.addButton(QStringLiteral("先不保存(&N)"), QMessageBox::RejectRole);
    // Enter means "not yet", so saving past the warning always takes a deliberate click or Alt+S.
    box.setDefaultButton(back);
    box.exec();
    return box.clickedButton() == save;
}

// There is no cancel button here. Any outcome other than clicking 找回来 returns false.
bool QtEditorDialogs::AskRecover(const QString& what) {
    QMessageBox box(QMessageBox::Question, ProgramCaption(),
                    QStringLiteral("关卡编辑上次没有正常关上，留下了没保存的关卡：\n%1\n\n"
                                   "要把它找回来，接着编辑吗？")
                        .arg(what),
                    QMessageBox::NoButton, window_);
    QPushButton* recover = box.addButton(QStringLiteral("找回来(&R)"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("不要了(&D)"), QMessageBox::DestructiveRole);
    box.setDefaultButton(recover);
    box.exec();
    return box.clickedButton() == recover;
}

// Selectable text lets the teacher copy the check's answer out of the box.
void QtEditorDialogs::ShowCheckAnswer(const QString& message) {
    QMessageBox box(QMessageBox::Information, ProgramCaption(), message, QMessageBox::Ok, window_);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

// near must not be null. The note appears just under its bottom-left corner, mapped to screen
// coordinates, and the empty QRect means moving the mouse does not hide it early.
void QtEditorDialogs::ShowNote(const QString& message, QWidget* near) {
    // Long enough to read twice; a tooltip keeps painting and typing going meanwhile.
    constexpr int kShownMs = 6000;
    QToolTip::showText(near->mapToGlobal(QPoint(0, near->height())), message, near, QRect(),
                       kShownMs);
}

}  // namespace editor
