// The next move towards a win from the game on screen, for a child who asks for help.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "game/rules/game_state.h"
#include "game/solver/solver.h"

namespace solver {

enum class Hint {
    Left,
    Up,
    Right,
    Down,
    Check,    // the board spells the word already: ask for the check
    Undo,     // no win was found from here, but one from a position a few moves back
    None,     // no win can be reached from here, or the man is crushed
    Unknown,  // the search reached its budget undecided
};

// "left", "up", "right", "down", "check", "undo", "none", "unknown".
std::string HintName(Hint hint);

// A hint that may look back over the moves made.
struct HintAnswer {
    Hint hint = Hint::Unknown;
    std::size_t undoSteps = 0;  // with Hint::Undo: how many moves to take back, at least one
    bool operator==(const HintAnswer&) const = default;
};

// Positions, not time, so that a hint is the same on every machine. A child waits for the hint:
// searching this many, from here and from positions taken back, stays within a tenth of a second
// on the development machine (bench/hint_bench).
inline constexpr std::size_t kHintPositions = 24000;

// Remembers the way it last found, so a child who follows the hints keeps on that one way: a fresh
// search from each step could lead back and forth between two ways. Next may be called from any
// thread, and from several at once.
class Hinter {
  public:
    explicit Hinter(std::size_t maxPositions = kHintPositions) : maxPositions_(maxPositions) {}

    // position: the game now, things perhaps still falling and a key perhaps held down; word: the
    // level's word as stored. A cancelled search answers Unknown.
    Hint Next(const rules::GameState::Snapshot& position, const std::string& word,
              const std::atomic<bool>* cancel = nullptr);

    // As Next, and when no win is found from here, the nearest earlier position of history (the
    // game before each move, the latest last) from which one is: a child in a muddle always
    // hears how to get out of it. All the searches together stay within the budget.
    HintAnswer Next(const rules::GameState::Snapshot& position,
                    const std::vector<rules::GameState::Snapshot>& history, const std::string& word,
                    const std::atomic<bool>* cancel = nullptr);

  private:
    struct Step {
        std::vector<std::uint8_t> board;  // settled, one picture byte per cell 1..240
        int man;
        Move move;  // the move from here
    };

    // The move the remembered way makes from this settled position, if it passes through it.
    const Step* OnTheWay(const std::string& word, const std::uint8_t* board, int man) const;
    // The move from here within maxPositions; a position on the remembered way needs no search.
    Hint Search(const rules::GameState::Snapshot& position, const std::string& word,
                std::size_t maxPositions, const std::atomic<bool>* cancel, std::size_t& spent);
    void Remember(const rules::GameState::Snapshot& position, const std::string& word,
                  const std::vector<Move>& moves);

    const std::size_t maxPositions_;
    mutable std::mutex mutex_;
    std::string word_;
    std::vector<Step> way_;
};

}  // namespace solver
