// A flat store of boards with an open-addressed index over them.
#include "game/solver/positions.h"

#include <algorithm>

#include "game/rules/picture.h"
#include "game/solver/letters.h"

namespace solver::detail {

// Reads the board eight bytes at a time through memcpy, so the board needs no alignment; the
// static_assert keeps the loop from reading past the last cell. The final fold mixes the high half
// into the 32 bits returned.
std::uint32_t HashBoard(const std::uint8_t* board) {
    static_assert(kBoardBytes % 8 == 0);
    std::uint64_t h = 0x243F6A8885A308D3ull;
    for (std::size_t i = 0; i < kBoardBytes; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, board + i, 8);
        h = (h ^ word) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    h ^= h >> 32;
    return static_cast<std::uint32_t>(h);
}

// Starts with 4096 slots, so the mask is 4095 and a hash picks its first slot from its low 12
// bits.
Positions::Positions() : slots_(1u << 12, 0), mask_((1u << 12) - 1) {}

std::pair<std::uint32_t, bool> Positions::Add(const std::uint8_t* board, const Node& node) {
    const std::uint32_t hash = HashBoard(board);
    std::size_t slot = hash & mask_;
    // Linear probing stops at the first free slot, so a board not yet stored lands there. The high
    // half is compared first, and memcmp runs only when the two hashes match.
    for (; slots_[slot] != 0; slot = (slot + 1) & mask_) {
        if (slots_[slot] >> 32 != hash) continue;
        const auto index = static_cast<std::uint32_t>(slots_[slot]) - 1;
        if (std::memcmp(this->board(index), board, kBoardBytes) == 0) return {index, false};
    }
    // The new index is the count before the push. Index 4096 starts a second block, and no board
    // already stored moves.
    const auto index = static_cast<std::uint32_t>(nodes_.size());
    if (index % kBlockBoards == 0) {
        blocks_.push_back(
            std::make_unique_for_overwrite<std::uint8_t[]>(kBlockBoards * kBoardBytes));
    }
    // The block's bytes start unwritten; each board is copied in before board(index) can reach it,
    // since size() rises only after the copy.
    std::memcpy(blocks_.back().get() + (index % kBlockBoards) * kBoardBytes, board, kBoardBytes);
    nodes_.push_back(node);
    // Index 0 is stored as 1, so a taken slot is never 0, even when the hash is 0.
    slots_[slot] = std::uint64_t{hash} << 32 | (index + 1);
    // Kept at most half full, so probes stay short.
    if (nodes_.size() * 2 > slots_.size()) Grow();
    return {index, true};
}

// Rehashes from the hash kept in each slot's high half, so no board is read or hashed again; the
// indices stay as they were.
void Positions::Grow() {
    std::vector<std::uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    for (const std::uint64_t entry : old) {
        if (entry == 0) continue;
        std::size_t slot = (entry >> 32) & mask_;
        while (slots_[slot] != 0) slot = (slot + 1) & mask_;
        slots_[slot] = entry;
    }
}

// Follows parent links back to index 0, the start, whose own move is never taken. For example,
// with 7 → 3 → 0 it collects the moves of 7 then 3, and reverses them to give 3's move then 7's.
std::vector<std::uint8_t> Positions::MovesTo(std::uint32_t index) const {
    std::vector<std::uint8_t> moves;
    for (; index != 0; index = nodes_[index].parent) moves.push_back(nodes_[index].move);
    std::reverse(moves.begin(), moves.end());
    return moves;
}

Arrangements::Arrangements() : slots_(1u << 10), mask_((1u << 10) - 1) {}

Arrangements::Entry& Arrangements::Find(const std::uint8_t* board, int man) {
    // Seeding with man + 1 makes the same letters give different digests with the man on different
    // cells. Each letter's cell and picture are then folded in.
    std::uint64_t digest = 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(man + 1);
    ForEachLetter(board, [&](int index, rules::Picture letter) {
        digest = (digest ^
                  (static_cast<std::uint64_t>(index) << 8 | static_cast<std::uint8_t>(letter))) *
                 0xFF51AFD7ED558CCDull;
        digest ^= digest >> 32;
    });
    // 0 marks a free slot, so a digest that works out to 0 is stored as 1.
    if (digest == 0) digest = 1;
    // Kept at most half full, so probes stay short; grown before looking, so the entry stays put.
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    std::size_t slot = digest & mask_;
    for (; slots_[slot].digest != 0; slot = (slot + 1) & mask_) {
        if (slots_[slot].digest == digest) return slots_[slot];
    }
    ++size_;
    slots_[slot].digest = digest;
    return slots_[slot];
}

void Arrangements::Grow() {
    std::vector<Entry> old(slots_.size() * 2);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    for (const Entry& entry : old) {
        if (entry.digest == 0) continue;
        std::size_t slot = entry.digest & mask_;
        while (slots_[slot].digest != 0) slot = (slot + 1) & mask_;
        slots_[slot] = entry;
    }
}

}  // namespace solver::detail
