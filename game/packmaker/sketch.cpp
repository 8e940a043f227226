// Painting a board in layers: the ground's stretches, ledges in the sky, letters in little groups,
// then boulders, diamonds and the man, each where it gives the man something to do.
#include "game/packmaker/sketch.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "level/tile.h"

namespace packmaker {

namespace {

using level::kColumns;
using level::kRows;

constexpr char kSky = level::kEmptyCode;
const char kGrass = level::CodeOf(level::Tile::Grass);
const char kBoulder = level::CodeOf(level::Tile::Boulder);
const char kDiamond = level::CodeOf(level::Tile::Diamond);
const char kMan = level::CodeOf(level::Tile::Man);

struct Spot {
    int row;
    int column;
};

bool IsLetterCode(char code) {
    const std::optional<level::Tile> tile = level::TileFromCode(static_cast<std::uint8_t>(code));
    return tile && level::IsLetter(*tile);
}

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

// The ground in two to four stretches, each a step up or down from the one before or level with
// it; one may be topped with a row of stones.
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

// The top of the ground in a column: the first row that is not sky.
int GroundRow(const Canvas& canvas, int column) {
    int row = 0;
    while (canvas.IsSky(row, column)) ++row;
    return row;
}

// A floating shelf of grass in the sky, clear of everything, wide enough for `letters` letters
// with a cell to spare on each side; where the first letter stands on it, or nothing when no
// shelf fits.
std::optional<Spot> PaintLedge(Canvas& canvas, Random& random, int letters) {
    for (int attempt = 0; attempt < 30; ++attempt) {
        const int width = letters + random.Between(2, 3);
        const int left = random.Below(kColumns - width + 1);
        int ground = kRows;
        for (int c = left; c < left + width; ++c) ground = std::min(ground, GroundRow(canvas, c));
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
        return Spot{row - 1, left + random.Between(1, width - letters - 1)};
    }
    return std::nullopt;
}

// The first column of a run of `length` columns whose ground is flat grass, open at the top and
// with no letter just beside it, so that groups stay apart; or -1.
int FlatRun(const Canvas& canvas, Random& random, int length) {
    std::vector<int> starts;
    for (int left = 0; left + length <= kColumns; ++left) {
        const int row = GroundRow(canvas, left);
        bool flat = row > 1 && !IsLetterCode(canvas.at(row - 1, left - 1)) &&
                    !IsLetterCode(canvas.at(row - 1, left + length));
        for (int c = left; c < left + length && flat; ++c) {
            flat = GroundRow(canvas, c) == row && canvas.at(row, c) == kGrass;
        }
        if (flat) starts.push_back(left);
    }
    return starts.empty() ? -1 : random.Pick(starts);
}

class LetterPainter {
  public:
    LetterPainter(Canvas& canvas, Random& random) : canvas_(canvas), random_(random) {}

    int next() const { return next_; }

    // A group standing side by side on the ground.
    bool OnGround(int letters) {
        const int left = FlatRun(canvas_, random_, letters);
        if (left < 0) return false;
        const int row = GroundRow(canvas_, left) - 1;
        for (int c = left; c < left + letters; ++c) Put(row, c);
        return true;
    }

    // Waiting on a ledge, sometimes between boulders that keep it from being pushed off.
    bool OnLedge(int letters, bool guarded) {
        const std::optional<Spot> spot = PaintLedge(canvas_, random_, letters);
        if (!spot) return false;
        for (int c = spot->column; c < spot->column + letters; ++c) Put(spot->row, c);
        if (guarded) {
            canvas_.Set(spot->row, spot->column - 1, kBoulder);
            canvas_.Set(spot->row, spot->column + letters, kBoulder);
        }
        return true;
    }

    // Buried in the top of the ground, to be dug out; sometimes under a boulder.
    bool Buried(bool underBoulder) {
        const int column = FlatRun(canvas_, random_, 3);
        if (column < 0) return false;
        const int row = GroundRow(canvas_, column + 1);
        if (row + 1 >= kRows) return false;
        Put(row, column + 1);
        if (underBoulder) canvas_.Set(row - 1, column + 1, kBoulder);
        return true;
    }

    // On whatever stands highest somewhere: for when no place with a purpose is left.
    void Anywhere() {
        const Spot spot = random_.Pick(canvas_.Spots());
        Put(spot.row, spot.column);
    }

  private:
    void Put(int row, int column) { canvas_.Set(row, column, level::LetterTag(next_++)); }

    Canvas& canvas_;
    Random& random_;
    int next_ = 1;
};

// Most letters in one group on the ground, as a teacher starts the word; the others wait apart
// on ledges, buried, or in a group of their own.
void PaintLetters(Canvas& canvas, Random& random, int letters, Difficulty difficulty) {
    LetterPainter painter(canvas, random);
    const int first = letters == 1 ? 1 : random.Between((letters + 1) / 2, letters - 1);
    if (!painter.OnGround(first)) painter.Anywhere();
    while (painter.next() <= letters) {
        const int left = letters - painter.next() + 1;
        const int group = random.Between(1, std::min(2, left));
        bool painted = false;
        switch (random.Below(3)) {
            case 0:
                painted = painter.OnLedge(group, difficulty != Difficulty::Easy && random.OneIn(2));
                break;
            case 1:
                painted = painter.Buried(difficulty == Difficulty::Hard && random.OneIn(2));
                break;
            default: painted = painter.OnGround(group); break;
        }
        if (!painted) painter.Anywhere();
    }
}

// A diamond as a teacher puts a reward: at the end of a group of letters, a ledge or a stretch
// of ground, never next to another diamond.
void PaintDiamond(Canvas& canvas, Random& random) {
    std::vector<Spot> ends;
    for (const Spot& spot : canvas.Spots()) {
        const char below = canvas.at(spot.row + 1, spot.column);
        // On a boulder it could roll.
        if (below != kGrass) continue;
        const char left = canvas.at(spot.row, spot.column - 1);
        const char right = canvas.at(spot.row, spot.column + 1);
        const bool end = canvas.IsSky(spot.row + 1, spot.column - 1) ||
                         canvas.IsSky(spot.row + 1, spot.column + 1) || IsLetterCode(left) ||
                         IsLetterCode(right);
        if (end && left != kDiamond && right != kDiamond) ends.push_back(spot);
    }
    if (!ends.empty()) {
        const Spot spot = random.Pick(ends);
        canvas.Set(spot.row, spot.column, kDiamond);
    }
}

// A boulder at the end of a group of letters on the ground, in the way of pushing them along.
void PaintBlockingBoulder(Canvas& canvas, Random& random) {
    std::vector<Spot> beside;
    for (const Spot& spot : canvas.Spots()) {
        const bool besideLetter = IsLetterCode(canvas.at(spot.row, spot.column - 1)) ||
                                  IsLetterCode(canvas.at(spot.row, spot.column + 1));
        if (besideLetter && canvas.at(spot.row + 1, spot.column) == kGrass) beside.push_back(spot);
    }
    if (!beside.empty()) {
        const Spot spot = random.Pick(beside);
        canvas.Set(spot.row, spot.column, kBoulder);
    }
}

// The man stands on the ground with open sky over his head, near the letters on easy boards and
// farther off on hard ones; false when there is no such place.
bool PaintMan(Canvas& canvas, Random& random, Difficulty difficulty) {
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
    static constexpr int kFewest[] = {1, 2, 3};
    static constexpr int kMost[] = {3, 5, 7};
    const auto band = static_cast<int>(difficulty);
    std::vector<Spot> fitting;
    for (const Spot& spot : standing) {
        const int distance = nearestLetter(spot);
        if (distance >= kFewest[band] && distance <= kMost[band]) fitting.push_back(spot);
    }
    if (standing.empty()) return false;
    const Spot spot = random.Pick(fitting.empty() ? standing : fitting);
    canvas.Set(spot.row, spot.column, kMan);
    return true;
}

}  // namespace

std::optional<level::Level> Sketch(Random& random, int letters, Difficulty difficulty) {
    Canvas canvas;
    PaintGround(canvas, random);
    PaintLetters(canvas, random, letters, difficulty);
    if (difficulty != Difficulty::Easy && random.OneIn(2)) PaintBlockingBoulder(canvas, random);
    for (int n = random.Between(1, 2); n > 0; --n) PaintDiamond(canvas, random);
    if (!PaintMan(canvas, random, difficulty)) return std::nullopt;
    return canvas.level();
}

}  // namespace packmaker
