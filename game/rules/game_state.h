// The whole state of a game in progress and the rules that change it.
//
// Every handler runs to completion on the window's one thread. The rules read the board
// only through picture identities: a cell holds the man exactly while it shows the
// current man picture.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "game/rules/cues.h"
#include "game/rules/picture.h"
#include "level/board.h"
#include "level/level_file.h"

namespace rules {

enum class Banner { None, Right, Wrong };

inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;

inline constexpr char kCaptionPrefix[] = "本次目标单词：";

class GameState {
public:
    GameState(CuePlayer& cues, LevelChooser& chooser);

    // Start-up: opens the default level read-only and loads it. False when it could not be opened;
    // the board then stays as it was, as with any failed open.
    bool Start(const std::filesystem::path& levelPath);
    void LoadLevel();
    void ChooseLevel();
    void KeyPressed(int keyCode);
    void KeyReleased(int keyCode);
    void GravityTick();
    void LetterTick();
    void CheckSpelling();
    // The window is closing: let go of the level file.
    void CloseLevelFile() { levelFile_.Close(); }

    Picture picture(int slot) const { return board_[slot]; }
    int manCell() const { return manCell_; }
    bool isDead() const { return isDead_; }
    Picture currentManPicture() const { return currentManPicture_; }
    // UTF-8; the word's bytes appear as the Latin-1 characters of the same codes.
    const std::string& caption() const { return caption_; }
    Banner banner() const { return banner_; }
    bool hasLevelFile() const { return levelFile_.IsOpen(); }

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
    LevelChooser& chooser_;
    level::LevelFile levelFile_;

    std::array<Picture, level::kSlotCount> board_{};
    int manCell_ = 0;
    bool isDead_ = false;
    Picture currentManPicture_ = Picture::ManStart;
    std::string caption_ = kCaptionPrefix;
    // The word behind the caption: the check falls back to it when no level file is open.
    std::string loadedWord_;
    Banner banner_ = Banner::None;
};

}  // namespace rules
