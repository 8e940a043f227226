// The editor's model: the board, the palette choice, the word, the level file it belongs to and
// the history of changes.
//
// It asks nothing and says nothing: each command returns what came of it, and the window decides
// what to ask and tell, so every rule of painting, opening, saving and undoing can be exercised
// without widgets.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "editor/file_stamp.h"
#include "game/packmaker/list_file.h"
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
    LevelEditor();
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
    // The fill tool: the cell and every cell joined to it side by side through the same content
    // take the choice, as one step.
    void Fill(int cell);

    // Ctrl+N: the start-up level (all grass, an empty word, no file), as one step that undo takes
    // back. The palette choice stays.
    void NewLevel();
    // Board, word and file from the level file, the meaning from the word list in its folder,
    // with a history of its own: undo never goes back to the level before. When the file gives no
    // level, the problem, and nothing changes.
    std::optional<level::ReadProblem> Open(const std::filesystem::path& path);
    // What came of a save.
    struct Saved {
        // The level was not written: nothing changed and the old file stays whole.
        std::error_code level;
        // The level was written, but its meaning did not reach the word list in its folder, so
        // the meaning still shows as a change.
        std::optional<packmaker::MeaningNotKept> meaning;
    };
    // Writes the level to `path`, which becomes the open file, saved as it is on screen, and the
    // meaning into the word list in its folder.
    Saved WriteTo(const std::filesystem::path& path, const level::Level& level);

    // What a save over the open file would meet on disk.
    enum class OnDisk {
        AsKnown,   // the file last opened or saved, or no file at all any more
        Changed,   // another size, time or file since then: someone else wrote it
        ReadOnly,  // nobody may write it
    };
    OnDisk OpenFileOnDisk() const;

    // Unsaved work brought back after the editor ended without its question: shown as changed,
    // belonging to `file` when it had one, and undone in one step. Without a meaning, the one
    // the list beside the file gives.
    void RestoreWork(const Board& board, const QString& word, const std::optional<QString>& meaning,
                     const std::optional<std::filesystem::path>& file);
    // The window is closing: the open level file is let go.
    void CloseLevelFile() { levelPath_.reset(); }

    void Undo();
    void Redo();
    const QUndoStack& history() const { return undo_; }

    Cell cell(int slot) const { return board_[slot]; }
    // The text of the word box, exactly as typed.
    const QString& word() const { return word_; }
    // Typing: one undo step for a run of typing, as a stroke is for painting. The meaning the
    // word list beside the file gives follows the word; one typed stays.
    void setWord(const QString& word);
    // What the word means, in Chinese, exactly as typed; typed as the word is.
    const QString& meaning() const { return meaning_; }
    void setMeaning(const QString& meaning);
    // What the game shows for the word when its list gives no meaning: the shipped table's.
    QString ShippedMeaning() const;
    bool hasLevelFile() const { return levelPath_.has_value(); }
    const std::optional<std::filesystem::path>& levelPath() const { return levelPath_; }
    // Board, word, meaning or file differ from what was last opened or saved (or from the start-up
    // level), however the difference came about: undoing back to the saved level is no change.
    bool isModified() const;
    // The level on screen as a save would store it.
    level::Level CurrentLevel() const;

  signals:
    // The board, the word or the meaning changed, by any command, undo and redo included.
    void changed();
    // The open file, or whether the level on screen is the one in it, may have changed.
    void fileStateChanged();

  private:
    class PaintCommand;
    class ReplaceCommand;
    class TextCommand;
    struct Snapshot {
        Board board;
        QString word;
        QString meaning;
        std::optional<std::filesystem::path> path;
        bool operator==(const Snapshot&) const = default;
    };

    Snapshot Current() const { return {board_, word_, meaning_, levelPath_}; }
    // What the list beside `file` says the word means; empty with no file.
    static QString ListedMeaning(const std::optional<std::filesystem::path>& file,
                                 const QString& word);
    void Restore(const Snapshot& snapshot);
    // Board, word and file replaced together, as one step of the history.
    void Replace(Snapshot after);
    void MarkSaved();

    QUndoStack undo_;
    // The level last opened or saved.
    std::optional<std::filesystem::path> levelPath_;
    Board board_;
    std::optional<Cell> choice_;
    QString word_;
    QString meaning_;
    // What the open file holds, as last opened or saved, and the file as it was then.
    Snapshot saved_;
    std::optional<FileStamp> stamp_;
    // The cells the stroke under way changed, with what each held before it.
    std::optional<std::map<int, Cell>> stroke_;
};

// The word as a level file stores it: upper case, one Latin-1 byte per character.
QByteArray StoredWord(const QString& word);
// A file name typed without an extension gets ".bdt"; any other name, or a folder, stays as typed.
QString WithLevelExtension(const QString& path);

}  // namespace editor
