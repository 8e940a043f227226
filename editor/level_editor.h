// The editor's state and commands: the board, the palette choice, the word, the level file and
// the history of changes.
//
// The window only forwards the user's actions here and draws what this holds, so every rule of
// painting, opening, saving and undoing can be exercised without widgets.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "editor/editor_dialogs.h"
#include "level/board.h"
#include "level/level.h"
#include "level/tile.h"

namespace editor {

// What one board cell holds: a tile, or nothing at all (Empty), which the game shows as open sky.
using Cell = std::optional<level::Tile>;
inline constexpr Cell kEmpty = std::nullopt;
// Slot c is what cell Image1(c) shows; slot 0 is never drawn.
using Board = std::array<Cell, level::kSlotCount>;

// The code a level file stores for a cell: Empty is stored as a blank.
char CellCode(Cell cell);
// Every code that names no tile (a blank, a zero, anything else) opens as Empty, as the game
// shows it on a fresh board.
Cell CellFromCode(std::uint8_t code);

class LevelEditor : public QObject {
    Q_OBJECT

  public:
    // Start-up: every cell shows grass, nothing is chosen, the word is empty, no file is open.
    explicit LevelEditor(EditorDialogs& dialogs);
    ~LevelEditor() override;

    // A click on a palette template; kEmpty is the eraser.
    void PickTemplate(Cell cell);
    // Nothing until the first pick.
    const std::optional<Cell>& choice() const { return choice_; }

    // A press, the cells a drag passes and the release: everything painted in between is undone
    // as one step. Painting with nothing chosen, or off the board, changes nothing.
    void BeginStroke();
    void PaintCell(int cell);
    void EndStroke();
    bool inStroke() const { return stroke_.has_value(); }

    // Ctrl+N: the start-up level (all grass, an empty word, no file), as one step that undo takes
    // back. The palette choice stays.
    void NewLevel();
    // btnOPEN asks for a path; the command line and the recent files name one. Either way a file
    // that gives no level is reported and the board, the word and the open file stay as they
    // were. True once open.
    bool OpenLevelFile();
    bool OpenLevelFile(const QString& path);
    // btnSAVE and Save As: asks for a path, starting at the open file. `approve` sees the level
    // about to be saved before a path is asked for, and stops the save by returning false. True
    // once the level is on disk.
    bool SaveLevelFile(const std::function<bool(const level::Level&)>& approve = {});
    // Ctrl+S: over the open file at once, without a dialog; SaveLevelFile when there is none.
    bool Save(const std::function<bool(const level::Level&)>& approve = {});
    // Unsaved work brought back after the editor ended without its question: shown as changed,
    // belonging to `file` when it had one, and undone in one step.
    void RestoreWork(const Board& board, const QString& word,
                     const std::optional<std::filesystem::path>& file);
    // The window is closing: the open level file is let go.
    void CloseLevelFile() { levelPath_.reset(); }

    // Where the file dialogs start: the open file's folder, else the folder last used, else the
    // user's level folder.
    QString DialogFolder() const;
    void setLastFolder(const QString& folder) { lastFolder_ = folder; }

    void Undo() { undo_.undo(); }
    void Redo() { undo_.redo(); }
    const QUndoStack& history() const { return undo_; }

    Cell cell(int slot) const { return board_[slot]; }
    // The text of the word box, exactly as typed.
    const QString& word() const { return word_; }
    void setWord(const QString& word);
    bool hasLevelFile() const { return levelPath_.has_value(); }
    const std::optional<std::filesystem::path>& levelPath() const { return levelPath_; }
    // Painting, opening or a changed word since the last open or save.
    bool isModified() const;
    // The level on screen as a save would store it.
    level::Level CurrentLevel() const;

  signals:
    // The board or the word changed, by any command, undo and redo included.
    void changed();
    // The open file, or whether the level on screen is the one in it, may have changed.
    void fileStateChanged();
    // A file was opened or saved: the recent files and the last folder take it.
    void fileUsed(const std::filesystem::path& file);

  private:
    class PaintCommand;
    class ReplaceCommand;
    struct Snapshot {
        Board board;
        QString word;
        std::optional<std::filesystem::path> path;
    };

    void Restore(const Snapshot& snapshot);
    // Board, word and file replaced together, as one step of the history.
    void Replace(Snapshot after);
    // The level on the board when it may be saved: its word is one a level can store and approve,
    // if given, agrees. Otherwise nothing, the reason already shown.
    std::optional<level::Level> Savable(const std::function<bool(const level::Level&)>& approve);
    bool Write(const std::filesystem::path& path, const level::Level& level);
    void MarkSaved();

    EditorDialogs& dialogs_;
    QUndoStack undo_;
    // The level last opened or saved.
    std::optional<std::filesystem::path> levelPath_;
    QString lastFolder_;
    Board board_;
    std::optional<Cell> choice_;
    QString word_;
    // The word as it was at the last open or save.
    QString savedWord_;
    // The cells the stroke under way changed, with what each held before it.
    std::optional<std::map<int, Cell>> stroke_;
};

// Why this word cannot be stored in a level file, in words for the user; nothing when it can.
std::optional<QString> WordProblem(const QString& word);
// The word as a level file stores it: upper case, one Latin-1 byte per character.
QByteArray StoredWord(const QString& word);
// Why a path gives no level, in words for the user.
QString ReadProblemText(level::ReadProblem problem, const QString& path);
// A file name typed without an extension gets ".bdt"; any other name, or a folder, stays as typed.
QString WithLevelExtension(const QString& path);

}  // namespace editor
