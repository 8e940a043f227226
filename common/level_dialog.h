// The file dialog both programs choose level files with.
#pragma once

#include <QString>

class QWidget;

namespace common {

// "*.BDT": level files in the dialogs' lists, which match it in any case.
QString LevelFilePattern();

struct LevelDialog {
    enum class Purpose { Open, Save };

    Purpose purpose = Purpose::Open;
    // Empty: Qt's own title for opening or saving.
    QString title{};
    // The descriptions of the two filters, shown before their patterns: level files, then all.
    QString levelFiles{};
    QString allFiles{};
    // Where the dialog starts, and the name it offers; either may be empty.
    QString folder{};
    QString name{};
};

// Opening offers only files that exist; saving adds the level extension to a name typed without
// one, and asks before replacing a file. The chosen path, or an empty string when the user
// cancelled. Qt's dialog lists names through its own conversion, so a name that is not UTF-8
// cannot be chosen here; the command line and the recent files reach it.
QString AskLevelPath(QWidget* parent, const LevelDialog& dialog);

}  // namespace common
