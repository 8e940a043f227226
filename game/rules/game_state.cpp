// Filling the board from a level, movement, gravity, falling letters and the spelling check.
#include "game/rules/game_state.h"

#include <optional>

#include "game/rules/word.h"

namespace rules {

using level::InFirstColumn;
using level::InLastColumn;

GameState::GameState(CuePlayer& cues) : cues_(cues) {}

void GameState::Restore(const Snapshot& snapshot) {
    board_ = snapshot.board;
    manCell_ = snapshot.manCell;
    isDead_ = snapshot.isDead;
    currentManPicture_ = snapshot.currentManPicture;
}

void GameState::LoadLevel(const level::Level& level) {
    banner_ = Banner::None;
    // The level replaces the whole board, so a man of the level before is gone with it.
    manCell_ = 0;
    for (int c = 1; c <= level::kCellCount; ++c) {
        // Our levels store open sky as blanks: a code of no tile is an Empty cell, never a
        // leftover of the level before.
        const std::optional<level::Tile> tile = level::TileFromCode(level.code(c));
        if (!tile) {
            board_[c] = Picture::Empty;
            continue;
        }
        board_[c] = PictureOf(*tile, currentManPicture_);
        if (*tile == level::Tile::Man) manCell_ = c;
    }
    loadedWord_ = level.word;
}

std::string GameState::targetWord() const { return TargetWord(loadedWord_); }

std::string GameState::boardWord() const { return BoardWord(board_.data() + 1); }

void GameState::KeyPressed(Key key) {
    if (isDead_) return;
    // Without a man on the board there is nobody to move: arrows only redraw slot 0.
    if (manCell_ != 0) {
        bool goOn = true;
        switch (key) {
            case Key::Right: goOn = MoveSideways(+1); break;
            case Key::Left: goOn = MoveSideways(-1); break;
            case Key::Down: goOn = MoveVertically(+1); break;
            case Key::Up: goOn = MoveVertically(-1); break;
            case Key::Other: break;
        }
        if (!goOn) return;
    }
    board_[manCell_] = currentManPicture_;
    banner_ = Banner::None;
}

bool GameState::MoveSideways(int direction) {
    const bool right = direction > 0;
    const Picture walk = right ? Picture::GoRight : Picture::GoLeft;
    const Picture push = right ? Picture::PushRight : Picture::PushLeft;
    const auto atEdge = right ? InLastColumn : InFirstColumn;

    const int m = manCell_;
    const int t = m + direction;
    currentManPicture_ = walk;
    if (atEdge(m)) return false;
    if (Holds(t, Picture::Grass)) cues_.PlayCue(Cue::Step, CueMode::Async);
    if (Holds(t, Picture::Boulder) || IsLetter(board_[t])) {
        board_[m] = push;
        currentManPicture_ = push;
        if (atEdge(t)) return false;
        const int beyond = m + 2 * direction;
        if (!IsEmpty(beyond)) return false;
        board_[beyond] = board_[t];
    }
    if (Holds(t, Picture::Diamond)) cues_.Beep();
    board_[m] = Picture::Empty;
    manCell_ = t;
    return true;
}

bool GameState::MoveVertically(int direction) {
    const int m = manCell_;
    if (direction > 0 ? m > level::kCellCount - level::kColumns : m <= level::kColumns)
        return false;
    const int t = m + direction * level::kColumns;
    if (Holds(t, Picture::Grass)) cues_.PlayCue(Cue::Step, CueMode::Async);
    if (Holds(t, Picture::Diamond)) cues_.Beep();
    if (Holds(t, Picture::Boulder) || IsLetter(board_[t])) return false;
    board_[m] = Picture::Empty;
    manCell_ = t;
    return true;
}

void GameState::KeyReleased() {
    if (isDead_) return;
    board_[manCell_] = Picture::Normal;
    currentManPicture_ = Picture::Normal;
}

void GameState::GravityTick() {
    FallPass(Picture::Boulder, Cue::Boulder);
    FallPass(Picture::Diamond, Cue::Diamond);
    RollPass(Picture::Boulder, Picture::Boulder, Cue::Boulder);
    RollPass(Picture::Diamond, Picture::Diamond, Cue::Diamond);
    RollPass(Picture::Boulder, Picture::Diamond, Cue::Boulder);
    RollPass(Picture::Diamond, Picture::Boulder, Cue::Diamond);
}

// The scan runs upward in index, so a falling tile is met again one row lower and
// finishes its whole fall within the pass.
void GameState::FallPass(Picture kind, Cue cue) {
    constexpr int kRow = level::kColumns;
    for (int c = 1; c <= level::kCellCount - kRow; ++c) {
        if (!Holds(c, kind) || !IsEmpty(c + kRow)) continue;
        board_[c] = Picture::Empty;
        board_[c + kRow] = kind;
        cues_.PlayCue(cue, CueMode::Async);
        if (c <= level::kCellCount - 2 * kRow && HoldsMan(c + 2 * kRow)) {
            board_[c + kRow] = Picture::Empty;
            board_[c + 2 * kRow] = kind;
            isDead_ = true;
            cues_.PlayCue(Cue::Crush, CueMode::Sync);
        }
    }
}

void GameState::RollPass(Picture rolling, Picture support, Cue cue) {
    constexpr int kRow = level::kColumns;
    // Asked afresh before each side: a tile that has just rolled right is gone from c.
    const auto rests = [&](int c) { return Holds(c, rolling) && Holds(c + kRow, support); };
    const auto roll = [&](int c, int side) {
        board_[c] = Picture::Empty;
        board_[c + kRow + side] = rolling;
        cues_.PlayCue(cue, CueMode::Async);
    };
    for (int c = 1; c <= level::kCellCount - kRow - 1; ++c) {
        if (rests(c) && !InLastColumn(c) && IsEmpty(c + kRow + 1) && IsEmpty(c + 1)) roll(c, +1);
        if (rests(c) && !InFirstColumn(c) && IsEmpty(c + kRow - 1) && IsEmpty(c - 1)) roll(c, -1);
    }
}

void GameState::LetterTick() {
    constexpr int kRow = level::kColumns;
    for (int c = 1; c <= level::kCellCount - kRow; ++c) {
        if (!IsLetter(board_[c]) || !IsEmpty(c + kRow)) continue;
        board_[c + kRow] = board_[c];
        board_[c] = Picture::Empty;
        cues_.PlayCue(Cue::Letter, CueMode::Async);
        return;
    }
}

void GameState::CheckSpelling(std::string_view stored) {
    if (!Spells(board_.data() + 1, TargetWord(stored))) {
        banner_ = Banner::Wrong;
        return;
    }
    banner_ = Banner::Right;
    cues_.PlayCue(Cue::Diamond, CueMode::Async);
}

}  // namespace rules
