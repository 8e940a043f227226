// The editor's state and commands: the board, the palette choice, the word and the level file.
//
// The window only forwards clicks here and draws what this holds, so every rule of painting,
// opening and saving can be exercised without widgets.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <string>

#include "editor/editor_dialogs.h"
#include "editor/picture.h"
#include "level/level.h"

namespace editor {

class LevelEditor {
  public:
    // Start-up: every cell shows grass, nothing is chosen, the word is empty, no file is open.
    explicit LevelEditor(EditorDialogs& dialogs);

    // A click on a palette template. The letter place has no palette entry and is ignored.
    void PickTemplate(Picture palettePicture);
    // A click on board cell c (1..240): paints the chosen template there, if any was chosen.
    void PaintCell(int cell);

    // The clicks of btnOPEN and btnSAVE. Both leave the chosen file open until the next command.
    void OpenLevelFile();
    void SaveLevelFile();
    // Open without the dialog, as for a level named on the command line.
    void OpenLevelFile(const QString& path);
    // The window is closing.
    void CloseLevelFile() { levelPath_.reset(); }

    Picture picture(int slot) const { return board_[slot]; }
    void SetPicture(int cell, Picture picture) { board_[cell] = picture; }
    const std::string& paletteChoice() const { return paletteChoice_; }
    int chosenLetter() const { return chosenLetter_; }
    // The text of the word box, exactly as typed.
    const QString& word() const { return word_; }
    void setWord(const QString& word) { word_ = word; }
    bool hasLevelFile() const { return levelPath_.has_value(); }

  private:
    EditorDialogs& dialogs_;
    // The level last opened or saved.
    std::optional<std::filesystem::path> levelPath_;
    Board board_;
    std::string paletteChoice_;
    std::int16_t chosenLetter_ = 0;
    QString word_;
};

// Why this word cannot be stored in a level file, in words for the user; nothing when it can.
std::optional<QString> WordProblem(const QString& word);
// The word as a level file stores it: upper case, one Latin-1 byte per character.
QByteArray StoredWord(const QString& word);

}  // namespace editor
