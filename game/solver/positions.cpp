// A flat store of boards with an open-addressed index over them.
#include "game/solver/positions.h"

#include <algorithm>

#include "game/rules/picture.h"

namespace solver::detail {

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

Positions::Positions() : slots_(1u << 12, 0), mask_((1u << 12) - 1) {}

std::pair<std::uint32_t, bool> Positions::Add(const std::uint8_t* board, const Node& node) {
    const std::uint32_t hash = HashBoard(board);
    std::size_t slot = hash & mask_;
    for (; slots_[slot] != 0; slot = (slot + 1) & mask_) {
        const std::uint32_t index = slots_[slot] - 1;
        if (hashes_[index] == hash && std::memcmp(this->board(index), board, kBoardBytes) == 0) {
            return {index, false};
        }
    }
    const auto index = static_cast<std::uint32_t>(nodes_.size());
    if (index % kBlockBoards == 0) {
        blocks_.push_back(
            std::make_unique_for_overwrite<std::uint8_t[]>(kBlockBoards * kBoardBytes));
    }
    std::memcpy(blocks_.back().get() + (index % kBlockBoards) * kBoardBytes, board, kBoardBytes);
    nodes_.push_back(node);
    hashes_.push_back(hash);
    slots_[slot] = index + 1;
    // Kept at most half full, so probes stay short.
    if (nodes_.size() * 2 > slots_.size()) Grow();
    return {index, true};
}

void Positions::Grow() {
    slots_.assign(slots_.size() * 2, 0);
    mask_ = slots_.size() - 1;
    for (std::uint32_t index = 0; index < nodes_.size(); ++index) {
        std::size_t slot = hashes_[index] & mask_;
        while (slots_[slot] != 0) slot = (slot + 1) & mask_;
        slots_[slot] = index + 1;
    }
}

std::vector<std::uint8_t> Positions::MovesTo(std::uint32_t index) const {
    std::vector<std::uint8_t> moves;
    for (; index != 0; index = nodes_[index].parent) moves.push_back(nodes_[index].move);
    std::reverse(moves.begin(), moves.end());
    return moves;
}

Arrangements::Arrangements() : slots_(1u << 10, 0), mask_((1u << 10) - 1) {}

bool Arrangements::Add(const std::uint8_t* board, int man) {
    std::uint64_t digest = 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(man + 1);
    for (std::size_t c = 0; c < kBoardBytes; ++c) {
        if (!rules::IsLetter(static_cast<rules::Picture>(board[c]))) continue;
        digest = (digest ^ (c << 8 | board[c])) * 0xFF51AFD7ED558CCDull;
        digest ^= digest >> 32;
    }
    if (digest == 0) digest = 1;
    std::size_t slot = digest & mask_;
    for (; slots_[slot] != 0; slot = (slot + 1) & mask_) {
        if (slots_[slot] == digest) return false;
    }
    slots_[slot] = digest;
    if (++size_ * 2 > slots_.size()) Grow();
    return true;
}

void Arrangements::Grow() {
    std::vector<std::uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    for (const std::uint64_t digest : old) {
        if (digest == 0) continue;
        std::size_t slot = digest & mask_;
        while (slots_[slot] != 0) slot = (slot + 1) & mask_;
        slots_[slot] = digest;
    }
}

}  // namespace solver::detail
