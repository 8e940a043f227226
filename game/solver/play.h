// A level as the game loads it, and moves played on it at a child's pace.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/rules/game_state.h"
#include "game/rules/headless.h"
#include "game/solver/solver.h"
#include "level/level.h"

namespace solver::detail {

using Snapshot = rules::GameState::Snapshot;

// Every man shows the picture the game starts with; the last one read is the one keys move.
Snapshot Loaded(const level::Level& level);

// For each letter, a to z at 1 to 26, how many more tiles of it the target word needs than the
// board holds: negative when the board has too many. Letters are never made or destroyed, so a
// board can spell its word only when every count is zero. Characters no tile makes are left out.
std::array<int, level::kLetterCount + 1> LettersWanted(const Snapshot& board,
                                                       std::string_view target);

// The position once a key still held has gone up. Before any key the man keeps the start picture,
// which the rules tell apart.
Snapshot Released(const Snapshot& position);

rules::Key KeyOf(Move move);

// Plays moves on one game whose board is set from stored cells (one picture byte per cell
// 1..240).
class Player {
  public:
    explicit Player(const Snapshot& start) : start_(start), state_(silence_) {}

    // Plays the move from the stored position and lets the board settle; false when the man is
    // crushed on the way. Afterwards board() and man() tell the settled position. isStart: the
    // position is the one before any key, where the man still shows his starting picture.
    bool Play(const std::uint8_t* from, int man, bool isStart, Move move);
    const std::uint8_t* board() const {
        return reinterpret_cast<const std::uint8_t*>(after_.board.data() + 1);
    }
    int man() const { return after_.manCell; }

    // Sets the game to the level's start and lets it settle, as the timers do before the first
    // key; false when the man is crushed meanwhile.
    bool SettleStart();

  private:
    bool StillSettled(const std::uint8_t* before, int man) const;

    Snapshot start_;
    rules::SilentCues silence_;
    rules::GameState state_;
    Snapshot after_;
};

}  // namespace solver::detail
