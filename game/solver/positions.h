// Every position a search has met, each board stored once, with the move that first reached it.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "level/board.h"

namespace solver::detail {

// The cells 1..240 of a settled board, one picture byte each.
inline constexpr std::size_t kBoardBytes = level::kCellCount;

class Positions {
  public:
    struct Node {
        std::uint32_t parent;
        std::uint8_t move;
        std::uint8_t man;     // the man's cell; the board says it too, this saves a scan
        std::uint32_t depth;  // moves from the start
    };

    Positions();

    // Adds the board unless it is already here; either way the index of the stored board.
    std::pair<std::uint32_t, bool> Add(const std::uint8_t* board, const Node& node);

    const std::uint8_t* board(std::uint32_t index) const {
        return blocks_[index / kBlockBoards].get() + (index % kBlockBoards) * kBoardBytes;
    }
    const Node& node(std::uint32_t index) const { return nodes_[index]; }
    std::size_t size() const { return nodes_.size(); }

    // The moves from the first position to this one, first move first.
    std::vector<std::uint8_t> MovesTo(std::uint32_t index) const;

  private:
    void Grow();

    // Boards live in fixed blocks, so growing never copies the ones already stored.
    static constexpr std::size_t kBlockBoards = 4096;
    std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;
    std::vector<Node> nodes_;
    // Open addressing with linear probing; a slot holds the board's hash in its high half and
    // index + 1 in its low half, or 0 when free. The hash there spares a look at most boards.
    std::vector<std::uint64_t> slots_;
    std::size_t mask_ = 0;
};

std::uint32_t HashBoard(const std::uint8_t* board);

// What a search knows of each arrangement of the letters, with the man, that it has met: a 64-bit
// digest of each, so two may rarely be taken for one, which only changes the order a search tries
// things in. How far a board looks from the word depends on nothing else, so it is worked out once
// for each arrangement.
class Arrangements {
  public:
    struct Entry {
        static constexpr std::uint32_t kNotYet = UINT32_MAX;
        static constexpr std::uint32_t kHopeless = UINT32_MAX - 1;
        std::uint64_t digest = 0;
        std::uint32_t guess = kNotYet;
        bool met = false;  // a board with it went ahead in the search
    };

    Arrangements();
    // The entry for the letters and the man of this board, new when none was; it stays valid until
    // the next Find.
    Entry& Find(const std::uint8_t* board, int man);

  private:
    void Grow();

    // Open addressing with linear probing; a digest of 0 marks a free slot, and no digest is 0.
    std::vector<Entry> slots_;
    std::size_t mask_;
    std::size_t size_ = 0;
};

}  // namespace solver::detail
