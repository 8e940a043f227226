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
    None,     // no win can be reached from here, or the man is crushed
    Unknown,  // the search reached its budget undecided
};

// "left", "up", "right", "down", "check", "none", "unknown".
std::string HintName(Hint hint);

// Positions, not time, so that a hint is the same on every machine: the check's own budget.
// Searching this many takes about a third of a second on the development machine; three times as
// many would settle barely one position in a thousand more that a child can reach
// (bench/hint_bench).
inline constexpr std::size_t kHintPositions = Options().maxPositions;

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

  private:
    struct Step {
        std::vector<std::uint8_t> board;  // settled, one picture byte per cell 1..240
        int man;
        Move move;  // the move from here
    };

    // The move the remembered way makes from this settled position, if it passes through it.
    const Step* OnTheWay(const std::string& word, const std::uint8_t* board, int man) const;
    void Remember(const rules::GameState::Snapshot& position, const std::string& word,
                  const std::vector<Move>& moves);

    const std::size_t maxPositions_;
    mutable std::mutex mutex_;
    std::string word_;
    std::vector<Step> way_;
};

}  // namespace solver
