// Painting a board in layers: the ground's stretches, ledges in the sky, letters in little groups,
// then boulders, diamonds and the man, each where it gives the man something to do.
#include "game/packmaker/sketch.h"

#include <algorithm>
#include <array>
#include <vector>

#include "level/tile.h"

namespace packmaker {

namespace {

using level::kColumns;
using level::kRows;

constexpr char kSky = level::kEmptyCode;
constexpr char kGrass = '-';
constexpr char kBoulder = 'B';
constexpr char kDiamond = 'D';
constexpr char kMan = 'M';

struct Spot {
    int row;
    int column;
};

bool IsLetterCode(char code) { return code >= 'a' && code <= 'z'; }

class Canvas {
  public:
    Canvas() { cells_.fill(static_cast<std::uint8_t>(kSky)); }
    bool OnBoard(int row, int column) const {
        return row >= 0 && row < kRows && column >= 0 && column < kColumns;
    }
    // Off the board reads as grass: the edges hold things in as grass would.
    char at(int row, int column) const {
        if (!OnBoard(row, column)) return kGrass;
        return static_cast<char>(cells_[level::CellIndex(row, column) - 1]);
    }
    void Set(int row, int column, char code) {
        cells_[level::CellIndex(row, column) - 1] = static_cast<std::uint8_t>(code);
    }
    bool IsSky(int row, int column) const {
        return OnBoard(row, column) && at(row, column) == kSky;
    }
    // The open cells with something under them, where a tile can be put and stay.
    std::vector<Spot> Spots() const {
        std::vector<Spot> spots;
        for (int row = 0; row + 1 < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                if (IsSky(row, column) && !IsSky(row + 1, column)) spots.push_back({row, column});
            }
        }
        return spots;
    }
    // Nothing but sky above the cell, up to the top row.
    bool OpenAbove(int row, int column) const {
        for (int r = row - 1; r >= 0; --r) {
            if (!IsSky(r, column)) return false;
        }
        return true;
    }
    level::Level level() const {
        level::Level painted;
        painted.codes = cells_;
        return painted;
    }

  private:
    std::array<std::uint8_t, level::kCellCount> cells_{};
};

template <typename T>
const T& Pick(Random& random, const std::vector<T>& choices) {
    return choices[random.Below(static_cast<int>(choices.size()))];
}

// The ground in two to four stretches, each a step up or down from the one before; one may be
// topped with a row of stones, one may be a pit where letters can gather.
void PaintGround(Canvas& canvas, Random& random) {
    const int stretches = random.Between(2, 4);
    std::vector<int> widths(stretches, 3);
    for (int left = kColumns - 3 * stretches; left > 0; --left) ++widths[random.Below(stretches)];
    const int stony = random.OneIn(2) ? random.Below(stretches) : -1;
    int top = random.Between(8, 9);
    for (int s = 0, column = 0; s < stretches; column += widths[s], ++s) {
        if (s > 0) top = std::clamp(top + random.Between(-1, 1), 7, 10);
        for (int c = column; c < column + widths[s]; ++c) {
            for (int row = top; row < kRows; ++row) canvas.Set(row, c, kGrass);
            if (s == stony) canvas.Set(top, c, kBoulder);
        }
    }
}

// A floating shelf of grass in the sky, well clear of everything, for letters to wait on.
void PaintLedge(Canvas& canvas, Random& random) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int width = random.Between(3, 5);
        const int left = random.Below(kColumns - width + 1);
        int ground = kRows;
        for (int c = left; c < left + width; ++c) {
            int row = 0;
            while (canvas.IsSky(row, c)) ++row;
            ground = std::min(ground, row);
        }
        const int row = ground - random.Between(3, 4);
        if (row < 3) continue;
        bool clear = true;
        for (int c = left - 1; c <= left + width; ++c) {
            for (int r = row - 2; r <= row + 1; ++r) {
                if (canvas.OnBoard(r, c) && !canvas.IsSky(r, c)) clear = false;
            }
        }
        if (!clear) continue;
        for (int c = left; c < left + width; ++c) canvas.Set(row, c, kGrass);
        return;
    }
}

// Letters in little groups, each on grass so the man can dig it out from under it.
void PaintLetters(Canvas& canvas, Random& random, int letters) {
    int next = 1;
    while (next <= letters) {
        std::vector<Spot> onGrass;
        for (const Spot& spot : canvas.Spots()) {
            if (canvas.at(spot.row + 1, spot.column) == kGrass) onGrass.push_back(spot);
        }
        const Spot start = Pick(random, onGrass);
        const int group = random.Between(1, std::min(3, letters - next + 1));
        for (int c = start.column; c < start.column + group && next <= letters; ++c) {
            if (!canvas.IsSky(start.row, c) || canvas.at(start.row + 1, c) != kGrass) break;
            canvas.Set(start.row, c, level::LetterTag(next++));
        }
    }
}

// A boulder with a job: sitting on a letter, which must be dug out from beside it, or next to a
// group of letters, in the way of a push.
void PaintBoulder(Canvas& canvas, Random& random, bool onLetter) {
    std::vector<Spot> fitting;
    for (const Spot& spot : canvas.Spots()) {
        const char below = canvas.at(spot.row + 1, spot.column);
        const bool besideLetter = IsLetterCode(canvas.at(spot.row, spot.column - 1)) ||
                                  IsLetterCode(canvas.at(spot.row, spot.column + 1));
        if (onLetter ? IsLetterCode(below) : (below == kGrass && besideLetter)) {
            fitting.push_back(spot);
        }
    }
    if (!fitting.empty()) {
        const Spot spot = Pick(random, fitting);
        canvas.Set(spot.row, spot.column, kBoulder);
    }
}

// A diamond at the far end of a stretch of ground or a ledge, where a teacher puts a reward.
void PaintDiamond(Canvas& canvas, Random& random) {
    std::vector<Spot> ends;
    for (const Spot& spot : canvas.Spots()) {
        const char below = canvas.at(spot.row + 1, spot.column);
        if (below != kGrass && below != kBoulder) continue;
        const bool end = canvas.IsSky(spot.row + 1, spot.column - 1) ||
                         canvas.IsSky(spot.row + 1, spot.column + 1) ||
                         !canvas.IsSky(spot.row, spot.column - 1) ||
                         !canvas.IsSky(spot.row, spot.column + 1);
        const bool alone = canvas.at(spot.row, spot.column - 1) != kDiamond &&
                           canvas.at(spot.row, spot.column + 1) != kDiamond;
        if (end && alone) ends.push_back(spot);
    }
    if (!ends.empty()) {
        const Spot spot = Pick(random, ends);
        canvas.Set(spot.row, spot.column, kDiamond);
    }
}

// The man stands on the ground with open sky over his head, nearer the letters on easy boards
// and farther on hard ones.
void PaintMan(Canvas& canvas, Random& random, Difficulty difficulty) {
    std::vector<Spot> standing;
    for (const Spot& spot : canvas.Spots()) {
        const char below = canvas.at(spot.row + 1, spot.column);
        if ((below == kGrass || below == kBoulder) && canvas.OpenAbove(spot.row, spot.column)) {
            standing.push_back(spot);
        }
    }
    const auto nearestLetter = [&](const Spot& spot) {
        int nearest = kColumns + kRows;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                if (IsLetterCode(canvas.at(row, column))) {
                    nearest = std::min(nearest,
                                       std::abs(row - spot.row) + std::abs(column - spot.column));
                }
            }
        }
        return nearest;
    };
    const int fewest = difficulty == Difficulty::Easy     ? 1
                       : difficulty == Difficulty::Medium ? 2
                                                          : 4;
    const int most = difficulty == Difficulty::Easy ? 3 : difficulty == Difficulty::Medium ? 6 : 12;
    std::vector<Spot> fitting;
    for (const Spot& spot : standing) {
        const int distance = nearestLetter(spot);
        if (distance >= fewest && distance <= most) fitting.push_back(spot);
    }
    const Spot spot = Pick(random, fitting.empty() ? standing : fitting);
    canvas.Set(spot.row, spot.column, kMan);
}

}  // namespace

level::Level Sketch(Random& random, int letters, Difficulty difficulty) {
    Canvas canvas;
    PaintGround(canvas, random);
    const int ledges = letters >= 4 ? random.Between(1, 2) : random.Between(0, 1);
    for (int n = 0; n < ledges; ++n) PaintLedge(canvas, random);
    PaintLetters(canvas, random, letters);
    const int caps = difficulty == Difficulty::Easy ? 0 : random.Between(0, 1);
    for (int n = 0; n < caps; ++n) PaintBoulder(canvas, random, true);
    for (int n = random.Between(0, 2); n > 0; --n) PaintBoulder(canvas, random, false);
    for (int n = random.Between(1, 2); n > 0; --n) PaintDiamond(canvas, random);
    PaintMan(canvas, random, difficulty);
    return canvas.level();
}

}  // namespace packmaker
