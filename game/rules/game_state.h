// The whole state of a game in progress and the rules that change it.
//
// Every handler runs to completion on the window's one thread. The rules read the board
// only through picture identities: a cell holds the man exactly while it shows the
// current man picture.
#pragma once

#include <array>
#include <string>
#include <string_view>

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

    // Fills the board and the word from a level value and hides the banners. A crushed man stays
    // crushed: only Revive stands him up again.
    void LoadLevel(const level::Level& level);
    // The man alive again.
    void Revive() { isDead_ = false; }
    void KeyPressed(Key key);
    // Any key going up stands the man up.
    void KeyReleased();
    void GravityTick();
    void LetterTick();
    // Compares the board with stored, the level's word as it is stored now: the caller reads it
    // afresh for each check, so a save over the level changes the word asked for.
    void CheckSpelling(std::string_view stored);
    void HideBanners() { banner_ = Banner::None; }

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
    bool Holds(int cell, Picture picture) const { return board_[cell] == picture; }
    bool HoldsMan(int cell) const { return board_[cell] == currentManPicture_; }
    bool IsEmpty(int cell) const { return board_[cell] == Picture::Empty; }

    // One sideways step: direction +1 or -1. Returns false when the handler stops early.
    bool MoveSideways(int direction);
    bool MoveVertically(int direction);
    void FallPass(Picture kind, Cue cue);
    void RollPass(Picture rolling, Picture support, Cue cue);

    CuePlayer& cues_;

    std::array<Picture, level::kSlotCount> board_{};
    int manCell_ = 0;
    bool isDead_ = false;
    Picture currentManPicture_ = Picture::ManStart;
    // The word on show, as the level loaded stored it.
    std::string loadedWord_;
    Banner banner_ = Banner::None;
};

}  // namespace rules
