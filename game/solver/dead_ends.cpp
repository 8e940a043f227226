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
#include "game/solver/dead_ends.h"

#include <array>
#include <bit>
#include <vector>

#include "game/rules/picture.h"
#include "level/board.h"

namespace solver::detail {

namespace {

using rules::Picture;

constexpr int kColumns = level::kColumns;
constexpr int kRows = level::kRows;
constexpr int kCells = level::kCellCount;

// One bit per cell, cell index c - 1.
class CellSet {
  public:
    void Add(int i) { words_[i / 64] |= std::uint64_t{1} << (i % 64); }
    bool Has(int i) const { return (words_[i / 64] >> (i % 64)) & 1; }
    // The first cell after i in reading order, or kCells.
    int FirstAfter(int i) const {
        for (int at = i + 1; at < kCells;) {
            const std::uint64_t rest = words_[at / 64] >> (at % 64);
            if (rest != 0) return at + std::countr_zero(rest);
            at = (at / 64 + 1) * 64;
        }
        return kCells;
    }

  private:
    std::array<std::uint64_t, (kCells + 63) / 64> words_{};
};

class Ground {
  public:
    Ground(const std::uint8_t* board, int man) : board_(board), man_(man) {
        for (int i = 0; i < kCells; ++i) stuck_[i] = IsTile(i);
        // Each tile freed may free others and open ground to the man; both only grow, so this
        // ends.
        for (bool freed = true; freed;) {
            FindManGround();
            freed = false;
            for (int i = 0; i < kCells; ++i) {
                if (stuck_[i] && CanMove(i)) {
                    stuck_[i] = false;
                    freed = true;
                }
            }
        }
    }

    // Never a place for a tile: off the board, a tile stuck for good, or grass that stays.
    bool Solid(int row, int column) const {
        if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return true;
        const int i = row * kColumns + column;
        return stuck_[i] || (static_cast<Picture>(board_[i]) == Picture::Grass && !manCan_.Has(i));
    }
    bool ManCan(int row, int column) const {
        return column >= 0 && column < kColumns && manCan_.Has(row * kColumns + column);
    }
    // The man on one side pushes the tile to the other.
    bool Pushable(int row, int column) const {
        return (ManCan(row, column - 1) && !Solid(row, column + 1)) ||
               (ManCan(row, column + 1) && !Solid(row, column - 1));
    }

  private:
    bool IsTile(int i) const {
        const auto picture = static_cast<Picture>(board_[i]);
        return picture == Picture::Boulder || rules::IsLetter(picture);
    }

    void FindManGround() {
        manCan_ = CellSet();
        std::vector<int> todo{man_ - 1};
        manCan_.Add(man_ - 1);
        while (!todo.empty()) {
            const int i = todo.back();
            todo.pop_back();
            const int row = i / kColumns;
            const int column = i % kColumns;
            for (const auto& [r, c] : {std::pair{row - 1, column}, std::pair{row + 1, column},
                                       std::pair{row, column - 1}, std::pair{row, column + 1}}) {
                if (r < 0 || r >= kRows || c < 0 || c >= kColumns) continue;
                const int next = r * kColumns + c;
                if (stuck_[next] || manCan_.Has(next)) continue;
                manCan_.Add(next);
                todo.push_back(next);
            }
        }
    }

    bool CanMove(int i) const {
        const int row = i / kColumns;
        const int column = i % kColumns;
        if (!Solid(row + 1, column) || Pushable(row, column)) return true;
        // A boulder rolls off a boulder below, never off a letter or grass.
        if (row + 1 == kRows || static_cast<Picture>(board_[i]) != Picture::Boulder ||
            static_cast<Picture>(board_[i + kColumns]) != Picture::Boulder) {
            return false;
        }
        for (const int side : {-1, +1}) {
            if (!Solid(row, column + side) && !Solid(row + 1, column + side)) return true;
        }
        return false;
    }

    const std::uint8_t* board_;
    int man_;
    std::array<bool, kCells> stuck_{};
    CellSet manCan_;
};

// Every cell the letter at i could ever stand in: it falls while nothing solid is below, and is
// pushed either way along its row.
CellSet Reach(int i, const Ground& ground) {
    CellSet reach;
    std::array<bool, kColumns> here{};
    here[i % kColumns] = true;
    for (int row = i / kColumns; row < kRows; ++row) {
        for (int column = 0; column + 1 < kColumns; ++column) {
            if (here[column] && ground.ManCan(row, column - 1) && !ground.Solid(row, column + 1)) {
                here[column + 1] = true;
            }
        }
        for (int column = kColumns - 1; column > 0; --column) {
            if (here[column] && ground.ManCan(row, column + 1) && !ground.Solid(row, column - 1)) {
                here[column - 1] = true;
            }
        }
        bool falls = false;
        for (int column = 0; column < kColumns; ++column) {
            if (!here[column]) continue;
            reach.Add(row * kColumns + column);
            here[column] = !ground.Solid(row + 1, column);
            falls = falls || here[column];
        }
        if (!falls) break;
    }
    return reach;
}

// Tries the word's letters in order, each on a tile of that letter not used yet, each in the first
// cell it can reach after the letter before: the first cell leaves the most room for the rest.
bool LaysOut(const std::string& word, std::size_t at, int after,
             const std::array<std::vector<CellSet>, 27>& reaches,
             std::array<std::uint32_t, 27>& used) {
    if (at == word.size()) return true;
    const int letter = word[at] - 'a' + 1;
    const auto& tiles = reaches[letter];
    for (std::size_t t = 0; t < tiles.size(); ++t) {
        if (used[letter] >> t & 1) continue;
        const int cell = tiles[t].FirstAfter(after);
        if (cell == kCells) continue;
        used[letter] |= 1u << t;
        const bool fits = LaysOut(word, at + 1, cell, reaches, used);
        used[letter] &= ~(1u << t);
        if (fits) return true;
    }
    return false;
}

}  // namespace

bool DeadEnd(const std::uint8_t* board, int man, const std::string& word) {
    const Ground ground(board, man);
    std::array<std::vector<CellSet>, 27> reaches;
    for (int i = 0; i < kCells; ++i) {
        const auto picture = static_cast<Picture>(board[i]);
        if (rules::IsLetter(picture)) {
            reaches[rules::LetterNumber(picture)].push_back(Reach(i, ground));
        }
    }
    std::array<std::uint32_t, 27> used{};
    return !LaysOut(word, 0, -1, reaches, used);
}

}  // namespace solver::detail
