// The whole state of a game in progress and the rules that change it.
//
// Every handler runs to completion on the window's one thread. The rules read the board
// only through picture identities: a cell holds the man exactly while it shows the
// current man picture.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "game/rules/cues.h"
#include "game/rules/picture.h"
#include "level/board.h"
#include "level/level.h"

namespace rules {

enum class Banner { None, Right, Wrong };

// The keys the rules tell apart; every other key only redraws the man.
enum class Key { Left, Up, Right, Down, Other };

class GameState {
  public:
    explicit GameState(CuePlayer& cues);

    // Why a level gave no board, or nothing when it loaded.
    using LoadProblem = std::optional<level::ReadProblem>;

    // Start-up: opens the level read-only and loads it. A level that cannot be read leaves no
    // level open and the board as it was.
    LoadProblem Start(const std::filesystem::path& levelPath);
    // Fills the board and the word from a level value and hides the banners; the open file, if
    // any, stays open.
    void LoadLevel(const level::Level& level);
    // The window has asked the user for a level: the path chosen, or nothing when the dialog was
    // cancelled. Either way the man is alive again. Only a file that reads as a level replaces
    // the level in play: after a cancel or a refused file the same level, file, word and banners
    // go on.
    LoadProblem ChooseLevel(const std::optional<std::filesystem::path>& chosen);
    // Plays the open level again from its file: the man alive, the banners hidden. Does nothing
    // when no level is open, and keeps the level in play when its file no longer reads.
    LoadProblem Restart();
    void KeyPressed(Key key);
    // Any key going up stands the man up.
    void KeyReleased();
    void GravityTick();
    void LetterTick();
    void CheckSpelling();
    void HideBanners() { banner_ = Banner::None; }
    // The window is closing: let go of the level file.
    void CloseLevelFile() { levelPath_.reset(); }

    Picture picture(int slot) const { return board_[slot]; }
    int manCell() const { return manCell_; }
    bool isDead() const { return isDead_; }
    Picture currentManPicture() const { return currentManPicture_; }
    // The word of the level on show, as its file stores it (one byte per letter).
    const std::string& word() const { return loadedWord_; }
    // The word on show as the check compares it with the board.
    std::string targetWord() const;
    // What the board's letters spell now, read row by row.
    std::string boardWord() const;
    Banner banner() const { return banner_; }
    bool hasLevelFile() const { return levelPath_.has_value(); }
    // The level open now; the check reads its word again from here.
    const std::optional<std::filesystem::path>& levelPath() const { return levelPath_; }

    // The part of the state that play changes, so tools can search over positions.
    struct Snapshot {
        std::array<Picture, level::kSlotCount> board{};
        int manCell = 0;
        bool isDead = false;
        Picture currentManPicture = Picture::ManStart;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const { return {board_, manCell_, isDead_, currentManPicture_}; }
    void Restore(const Snapshot& snapshot);

    // For tests and tools that set up a board directly.
    void SetPicture(int slot, Picture picture) { board_[slot] = picture; }
    void SetManCell(int cell) { manCell_ = cell; }

  private:
    // Reads the file whole and, only when it is a level, makes it the open level and loads it.
    LoadProblem Open(const std::filesystem::path& path);

    bool Holds(int cell, Picture picture) const { return board_[cell] == picture; }
    bool HoldsMan(int cell) const { return board_[cell] == currentManPicture_; }
    bool IsEmpty(int cell) const { return board_[cell] == Picture::Empty; }

    // One sideways step: direction +1 or -1. Returns false when the handler stops early.
    bool MoveSideways(int direction);
    bool MoveVertically(int direction);
    void FallPass(Picture kind, Cue cue);
    void RollPass(Picture rolling, Picture support, Cue cue);

    CuePlayer& cues_;
    // The file is read whole at each load and check, never held open, so a save that replaces it
    // is seen by the next check.
    std::optional<std::filesystem::path> levelPath_;

    std::array<Picture, level::kSlotCount> board_{};
    int manCell_ = 0;
    bool isDead_ = false;
    Picture currentManPicture_ = Picture::ManStart;
    // The word on show: the check falls back to it when no level file is open.
    std::string loadedWord_;
    Banner banner_ = Banner::None;
};

}  // namespace rules
