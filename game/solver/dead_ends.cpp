// Tiles that can never move again, and the cells each letter could still reach.
//
// Letters never rise: they fall into open cells and the man pushes them sideways, standing on one
// side with room on the other. Grass goes only where the man walks, so grass he can never reach
// stays for good. A boulder or letter is stuck for good when it cannot fall, cannot be pushed and
// (a boulder) cannot roll, because what it would need is the edge, grass that stays, or another
// tile stuck for good. The stuck tiles are found as the largest set that holds itself up, and the
// man's ground as every cell he could reach around them. Everything else is taken to be room a
// letter might use, which over-counts where letters can go: a word that cannot be laid out even
// then cannot be spelled.
//
// Each row is a bit mask, column c at bit c + 1, so that the edges are the bits either side.
#include "game/solver/dead_ends.h"

#include <array>
#include <bit>

#include "game/rules/picture.h"
#include "level/board.h"
#include "level/word.h"

namespace solver::detail {

namespace {

using rules::Picture;

constexpr int kColumns = level::kColumns;
constexpr int kRows = level::kRows;
constexpr std::uint32_t kInside = ((1u << kColumns) - 1) << 1;
// The edges either side of a row: solid, and never the man's.
constexpr std::uint32_t kEdges = 1u | 1u << (kColumns + 1);

using Rows = std::array<std::uint32_t, kRows>;

// A row's cells from which a tile can be pushed right, and left.
std::uint32_t PushesRight(std::uint32_t man, std::uint32_t solid) {
    return man << 1 & ~(solid >> 1);
}
std::uint32_t PushesLeft(std::uint32_t man, std::uint32_t solid) {
    return man >> 1 & ~(solid << 1);
}

class Ground {
  public:
    Ground(const std::uint8_t* board, int man) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const auto picture = static_cast<Picture>(board[row * kColumns + column]);
                const std::uint32_t bit = 1u << (column + 1);
                if (picture == Picture::Boulder) boulders_[row] |= bit;
                if (picture == Picture::Grass) grass_[row] |= bit;
                if (picture == Picture::Boulder || rules::IsLetter(picture)) stuck_[row] |= bit;
            }
        }
        man_[level::RowOf(man)] = 1u << (level::ColumnOf(man) + 1);
        // Each tile freed may free others and open ground to the man; both only grow, so this
        // ends.
        do {
            FindManGround();
        } while (FreeTiles());
    }

    // Never a place for a tile: the edges, tiles stuck for good, grass that stays.
    std::uint32_t Solid(int row) const {
        if (row >= kRows) return ~0u;
        return kEdges | stuck_[row] | (grass_[row] & ~man_[row]);
    }
    std::uint32_t Man(int row) const { return man_[row]; }

  private:
    void FindManGround() {
        for (bool grew = true; grew;) {
            grew = false;
            for (int row = 0; row < kRows; ++row) {
                const std::uint32_t open = kInside & ~stuck_[row];
                std::uint32_t reach = man_[row];
                if (row > 0) reach |= man_[row - 1];
                if (row + 1 < kRows) reach |= man_[row + 1];
                reach &= open;
                // Along the row as far as it is open.
                for (std::uint32_t before = 0; before != reach;) {
                    before = reach;
                    reach |= (reach << 1 | reach >> 1) & open;
                }
                if (reach != man_[row]) {
                    man_[row] = reach;
                    grew = true;
                }
            }
        }
    }

    bool FreeTiles() {
        bool freed = false;
        for (int row = 0; row < kRows; ++row) {
            const std::uint32_t solid = Solid(row);
            const std::uint32_t below = Solid(row + 1);
            std::uint32_t moves = ~below;
            moves |= PushesRight(man_[row], solid) | PushesLeft(man_[row], solid);
            // A boulder rolls off a boulder below, never off a letter or grass.
            if (row + 1 < kRows) {
                const std::uint32_t rolls = boulders_[row] & boulders_[row + 1];
                moves |= rolls & ~(solid >> 1) & ~(below >> 1);
                moves |= rolls & ~(solid << 1) & ~(below << 1);
            }
            const std::uint32_t free = stuck_[row] & moves;
            if (free != 0) {
                stuck_[row] &= ~free;
                freed = true;
            }
        }
        return freed;
    }

    Rows boulders_{};
    Rows grass_{};
    Rows stuck_{};
    Rows man_{};
};

// Every cell the letter in this row and column could ever stand in: it falls while nothing solid
// is below, and is pushed either way along its row. One mask per row.
Rows Reach(int row, int column, const Ground& ground) {
    Rows reach{};
    std::uint32_t here = 1u << (column + 1);
    for (; row < kRows && here != 0; ++row) {
        const std::uint32_t solid = ground.Solid(row);
        const std::uint32_t right = PushesRight(ground.Man(row), solid);
        const std::uint32_t left = PushesLeft(ground.Man(row), solid);
        for (std::uint32_t before = 0; before != here;) {
            before = here;
            here |= (here & right) << 1 | (here & left) >> 1;
        }
        reach[row] = here;
        here &= ~ground.Solid(row + 1);
    }
    return reach;
}

// The first cell of reach after the one in this row and column, in reading order, as row * 32 +
// bit; kNowhere when there is none.
constexpr int kNowhere = kRows * 32;
int FirstAfter(const Rows& reach, int after) {
    int row = after < 0 ? 0 : after / 32;
    std::uint32_t later = after < 0 ? reach[0] : reach[row] & ~((2u << (after % 32)) - 1);
    while (later == 0) {
        if (++row == kRows) return kNowhere;
        later = reach[row];
    }
    return row * 32 + std::countr_zero(later);
}

struct Tiles {
    std::array<Rows, 32> reach;
    int count = 0;
};

// Tries the word's letters in order, each on a tile of that letter not used yet, each in the first
// cell it can reach after the letter before: the first cell leaves the most room for the rest.
bool LaysOut(const std::string& word, std::size_t at, int after, const std::array<Tiles, 27>& tiles,
             std::array<std::uint32_t, 27>& used) {
    if (at == word.size()) return true;
    const int letter = level::LetterNumberOf(word[at]);
    for (int t = 0; t < tiles[letter].count; ++t) {
        if (used[letter] >> t & 1) continue;
        const int cell = FirstAfter(tiles[letter].reach[t], after);
        if (cell == kNowhere) continue;
        used[letter] |= 1u << t;
        const bool fits = LaysOut(word, at + 1, cell, tiles, used);
        used[letter] &= ~(1u << t);
        if (fits) return true;
    }
    return false;
}

}  // namespace

bool DeadEnd(const std::uint8_t* board, int man, const std::string& word) {
    const Ground ground(board, man);
    std::array<Tiles, 27> tiles;
    for (int i = 0; i < level::kCellCount; ++i) {
        const auto picture = static_cast<Picture>(board[i]);
        if (!rules::IsLetter(picture)) continue;
        Tiles& same = tiles[rules::LetterNumber(picture)];
        // More of one letter than this is no word a teacher writes; such a board is left alone.
        if (same.count == static_cast<int>(same.reach.size())) return false;
        same.reach[same.count++] = Reach(i / kColumns, i % kColumns, ground);
    }
    std::array<std::uint32_t, 27> used{};
    return !LaysOut(word, 0, -1, tiles, used);
}

}  // namespace solver::detail
