// Qt's own file dialog set up for level files.
#include "common/level_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include "common/file_details.h"
#include "common/user_levels.h"
#include "level/level.h"

namespace common {

QString LevelFilePattern() {
    return QLatin1Char('*') + QString::fromLatin1(level::kFileExtension).toUpper();
}

QString AskLevelPath(QWidget* parent, const LevelDialog& how) {
    QFileDialog dialog(parent);
    // Qt's own dialog matches name patterns without regard to case, so "level1.bdt" shows under
    // "*.BDT"; a desktop's native dialog may not. "*" rather than "*.*": a name need not have a
    // dot.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const bool saving = how.purpose == LevelDialog::Purpose::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    ShowFileDetailsInChinese(dialog);
    if (!how.title.isEmpty()) dialog.setWindowTitle(how.title);
    dialog.setNameFilters({QStringLiteral("%1 (%2)").arg(how.levelFiles, LevelFilePattern()),
                           QStringLiteral("%1 (*)").arg(how.allFiles)});
    if (!how.folder.isEmpty()) dialog.setDirectory(how.folder);
    if (!how.name.isEmpty()) dialog.selectFile(how.name);
    // Added before the overwrite question, so that question names the file really replaced.
    if (saving) dialog.setDefaultSuffix(QString::fromLatin1(level::kFileExtension + 1));
    // Teachers' own levels, one click away once the editor has saved some.
    const QString userLevels = UserLevelFolder();
    if (QFileInfo(userLevels).isDir()) {
        QList<QUrl> places = dialog.sidebarUrls();
        places << QUrl::fromLocalFile(userLevels);
        dialog.setSidebarUrls(places);
    }
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.selectedFiles().value(0);
}

}  // namespace common
