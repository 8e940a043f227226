// The editor's file commands as the teacher meets them: new, open, save and save as, with their
// questions (a path, unsaved changes, a file changed on disk or read-only) and their messages.
#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

#include "editor/editor_dialogs.h"
#include "editor/level_editor.h"

namespace editor {

class FileCommands : public QObject {
    Q_OBJECT

  public:
    // Sees the level about to be saved before a path is asked for, and stops the save by
    // returning false.
    using Approve = std::function<bool(const level::Level&)>;

    FileCommands(LevelEditor& editor, EditorDialogs& dialogs, Approve approve = {});

    // Ctrl+N and Ctrl+O (and btnOPEN): each asks first when it would replace unsaved changes.
    void NewLevel();
    void OpenChosen();
    // A path chosen in a dialog, or named by the command line or the recent files: a file that
    // gives no level is reported and the board, the word and the open file stay as they were.
    // True once open. Neither asks about unsaved changes.
    bool OpenLevelFile();
    bool OpenLevelFile(const QString& path);
    // btnSAVE and Save As: asks for a path, starting at the open file. True once the level is on
    // disk.
    bool SaveLevelFile();
    // Ctrl+S: over the open file at once, without a dialog, unless it changed on disk or may not
    // be written; SaveLevelFile when there is none.
    bool Save();
    // Unsaved changes are about to give way: true once they are saved or given up.
    bool MayLeave(EditorDialogs::Leaving leaving);

    // Where the file dialogs start: the open file's folder, else the folder last used, else the
    // user's level folder.
    QString DialogFolder() const;
    void setLastFolder(const QString& folder) { lastFolder_ = folder; }

  signals:
    // A new level (no file) or the one read from `file` took the board's place.
    void levelReplaced(const std::optional<std::filesystem::path>& file);
    // The level was written to `to`; `from` is the file it had before, if any.
    void levelSaved(const std::optional<std::filesystem::path>& from,
                    const std::filesystem::path& to);
    // A file was opened or saved: the recent files and the last folder take it.
    void fileUsed(const std::filesystem::path& file);
    // The teacher chose not to save the work as the window closes.
    void workGivenUp();

  private:
    // The level on the board when it may be saved: its word is one a level can store and the
    // approval agrees. Otherwise nothing, the reason already shown.
    std::optional<level::Level> Savable();
    // Asks for a path that may be written and writes the level there.
    bool SaveElsewhere(const level::Level& level);
    bool Write(const std::filesystem::path& path, const level::Level& level);

    LevelEditor& editor_;
    EditorDialogs& dialogs_;
    Approve approve_;
    QString lastFolder_;
};

}  // namespace editor
