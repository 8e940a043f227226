// New, open and save, each asking what it must before the model reads or writes a file.
#include "editor/file_commands.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "common/file_names.h"
#include "editor/file_messages.h"
#include "editor/file_stamp.h"
#include "editor/level_folders.h"

namespace editor {

// Keeps references to the editor and the dialogs, so both must outlive these commands. An empty
// approve lets every level through, because Savable tests it before calling it.
FileCommands::FileCommands(LevelEditor& editor, EditorDialogs& dialogs, Approve approve)
    : editor_(editor), dialogs_(dialogs), approve_(std::move(approve)) {}

void FileCommands::NewLevel() {
    // A refused question, or a save that fails inside MayLeave, returns here before the model is
    // touched, so the board and its changes stay.
    if (!MayLeave(EditorDialogs::Leaving::AnotherLevel)) return;
    editor_.NewLevel();
    // The empty optional tells listeners that the board now holds a level with no file behind it.
    emit levelReplaced(std::nullopt);
}

void FileCommands::OpenChosen() {
    if (MayLeave(EditorDialogs::Leaving::AnotherLevel)) OpenLevelFile();
}

bool FileCommands::OpenLevelFile() {
    const QString path = dialogs_.AskOpenPath(DialogFolder());
    // An empty path means the dialog was cancelled, and the short circuit returns false without
    // reading anything.
    return !path.isEmpty() && OpenLevelFile(path);
}

bool FileCommands::OpenLevelFile(const QString& path) {
    const std::filesystem::path file = common::PathOf(path);
    // Open hands back a problem when the file gives no level; only the message is shown, and no
    // signal fires.
    if (const std::optional<level::ReadProblem> problem = editor_.Open(file)) {
        dialogs_.ShowProblem(ReadProblemText(*problem, path));
        return false;
    }
    emit levelReplaced(file);
    emit fileUsed(file);
    return true;
}

std::optional<level::Level> FileCommands::Savable() {
    // Ending the stroke first lets a drag still in progress count in the word and the level that
    // are checked and saved.
    editor_.EndStroke();
    // Refuse before asking for a name, so an unsavable word never touches any file.
    if (const std::optional<QString> problem = WordProblem(editor_.word())) {
        dialogs_.ShowProblem(*problem);
        return std::nullopt;
    }
    level::Level saved = editor_.CurrentLevel();
    // The approval runs only after the word passes and before any path is asked for, so its
    // refusal leaves every file untouched.
    if (approve_ && !approve_(saved)) return std::nullopt;
    return saved;
}

bool FileCommands::SaveLevelFile() {
    const std::optional<level::Level> saved = Savable();
    return saved && SaveElsewhere(*saved);
}

bool FileCommands::SaveElsewhere(const level::Level& level) {
    const std::optional<std::filesystem::path>& open = editor_.levelPath();
    // Only the open file's name is offered; DialogFolder supplies the folder. For an untitled
    // level the offered name is empty.
    QString offered = open ? common::NameOf(open->filename()) : QString();
    // Until a name is chosen that may be written, or the teacher gives up.
    for (;;) {
        const QString path = WithLevelExtension(dialogs_.AskSavePath(DialogFolder(), offered));
        // An empty answer ends the loop with false and writes nothing.
        if (path.isEmpty()) return false;
        const std::filesystem::path file = common::PathOf(path);
        // The rename a save ends with would replace a read-only file all the same.
        if (!IsReadOnlyFile(file)) return Write(file, level);
        if (!dialogs_.AskSaveReadOnlyElsewhere(ShownPath(file))) return false;
        // The next round offers just the file name that was refused, so the teacher can pick
        // another folder for it.
        offered = QFileInfo(path).fileName();
    }
}

bool FileCommands::Save() {
    const std::optional<std::filesystem::path> open = editor_.levelPath();
    // A level with no file takes the Save As path, with its dialog.
    if (!open) return SaveLevelFile();
    const std::optional<level::Level> saved = Savable();
    if (!saved) return false;
    // Asked last, right before the write, so nothing changes on disk meanwhile unseen.
    switch (editor_.OpenFileOnDisk()) {
        case LevelEditor::OnDisk::AsKnown: break;
        case LevelEditor::OnDisk::ReadOnly:
            // A read-only file is never written in place. Agreeing leads into the Save As loop,
            // which refuses read-only choices too.
            return dialogs_.AskSaveReadOnlyElsewhere(ShownPath(*open)) && SaveElsewhere(*saved);
        case LevelEditor::OnDisk::Changed:
            switch (dialogs_.AskOverwriteChanged(ShownPath(*open))) {
                case EditorDialogs::OverwriteChoice::Overwrite: break;
                case EditorDialogs::OverwriteChoice::SaveAs: return SaveElsewhere(*saved);
                case EditorDialogs::OverwriteChoice::Cancel: return false;
            }
            break;
    }
    return Write(*open, *saved);
}

bool FileCommands::Write(const std::filesystem::path& path, const level::Level& level) {
    const std::optional<std::filesystem::path> from = editor_.levelPath();
    // from is read before WriteTo, so levelSaved reports the file the level had before this write.
    const LevelEditor::Saved saved = editor_.WriteTo(path, level);
    // A failed level write shows only its message and returns false, with no signals.
    if (saved.level) {
        dialogs_.ShowProblem(WriteProblemText(path));
        return false;
    }
    // A meaning left out of the word list is reported, but the save still counts as done.
    if (saved.meaning) dialogs_.ShowProblem(MeaningProblemText(path, *saved.meaning));
    emit levelSaved(from, path);
    emit fileUsed(path);
    return true;
}

bool FileCommands::MayLeave(EditorDialogs::Leaving leaving) {
    editor_.EndStroke();
    if (!editor_.isModified()) return true;
    switch (dialogs_.AskSaveChanges(leaving)) {
        // Leaving waits on the whole save, including its own questions; a cancelled or failed save
        // keeps the teacher here.
        case EditorDialogs::UnsavedChoice::Save: return Save();
        case EditorDialogs::UnsavedChoice::Discard:
            if (leaving == EditorDialogs::Leaving::Close) emit workGivenUp();
            return true;
        case EditorDialogs::UnsavedChoice::Cancel: break;
    }
    return false;
}

QString FileCommands::DialogFolder() const {
    const std::optional<std::filesystem::path>& open = editor_.levelPath();
    if (open && open->has_parent_path()) return common::NameOf(open->parent_path());
    // The last folder is tested each time, so a folder that no longer exists falls through to the
    // save folder beside the application.
    if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir()) return lastFolder_;
    return SaveFolder(QCoreApplication::applicationDirPath());
}

}  // namespace editor
