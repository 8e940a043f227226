// The file dialogs around the pack archive, and what came of it said in a message box.
#include "editor/pack_transfer.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "common/file_names.h"
#include "common/pack_file.h"
#include "common/system_error_text.h"
#include "common/user_levels.h"
#include "editor/editor_dialogs.h"
#include "editor/file_commands.h"
#include "editor/level_editor.h"
#include "game/packmaker/pack_archive.h"

namespace editor {

namespace {

// One filter serves both the export save dialog and the import open dialog, so both show only pack
// files.
const QString kFilter = QStringLiteral("关卡包 (*.plinkpack)");

}  // namespace

// The window is the QObject parent, so Qt deletes this object with the window; the editor and file
// commands are held by reference and must outlive it.
PackTransfer::PackTransfer(QWidget& window, const LevelEditor& editor, FileCommands& files)
    : QObject(&window), window_(window), editor_(editor), files_(files) {}

void PackTransfer::Export() {
    // The shown level's folder is offered as the pack folder; with no level file open, the
    // teacher's level folder is offered instead.
    const QString start = editor_.levelPath() ? common::NameOf(editor_.levelPath()->parent_path())
                                              : common::UserLevelFolder();
    const QString folder =
        QFileDialog::getExistingDirectory(&window_, QStringLiteral("选择要导出的关卡包"), start);
    if (folder.isEmpty()) return;
    // The folder's own name becomes the suggested file name in the home folder and the name used
    // in both messages.
    const QString name = QFileInfo(folder).fileName();
    QString file = QFileDialog::getSaveFileName(
        &window_, QStringLiteral("导出关卡包"),
        QDir::home().filePath(name + QString::fromLatin1(packmaker::kPackArchiveExtension)),
        kFilter);
    if (file.isEmpty()) return;
    // A name that IsPackArchive does not accept gets the extension added, so "animals" is written
    // as "animals" followed by the pack extension.
    if (!common::IsPackArchive(file)) file += QString::fromLatin1(packmaker::kPackArchiveExtension);
    // A nonzero error_code means the export failed; the message shows the system's text for it,
    // and no success box follows.
    if (const std::error_code error =
            packmaker::ExportPack(common::PathOf(folder), common::PathOf(file))) {
        QMessageBox::warning(
            &window_, QStringLiteral("导出关卡包"),
            QStringLiteral("没能导出关卡包“%1”：%2。").arg(name, common::SystemErrorText(error)));
        return;
    }
    QMessageBox::information(
        &window_, QStringLiteral("导出关卡包"),
        QStringLiteral("关卡包“%1”已经存成一个文件：\n%2\n\n把它发给别人，在游戏里打开它，"
                       "或者在关卡编辑的“导入关卡包…”里导入。")
            .arg(name, QDir::toNativeSeparators(file)));
}

void PackTransfer::Import() {
    const QString file = QFileDialog::getOpenFileName(&window_, QStringLiteral("导入关卡包"),
                                                      QDir::homePath(), kFilter);
    if (file.isEmpty()) return;
    // An empty result means there is no level to open, and nothing more happens.
    const QString first = common::OpenPackArchive(file, &window_);
    // MayLeave is asked only after the pack is already imported. Cancelling the unsaved-changes
    // question therefore leaves the pack in the folder, unopened.
    if (first.isEmpty() || !files_.MayLeave(EditorDialogs::Leaving::AnotherLevel)) return;
    files_.OpenLevelFile(first);
}

}  // namespace editor
