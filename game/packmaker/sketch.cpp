// Painting a board around a trough as long as the word: the ground and its steps, the letters that
// wait for the man (in the trough out of place, on the ground, on ledges in the sky, buried in
// grass, under a boulder), the boulders in their way, and the man.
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
    // Sky here and all around, so that what is put here stays apart from what is there.
    bool Clear(int row, int column) const {
        for (int r = row - 1; r <= row + 1; ++r) {
            for (int c = column - 1; c <= column + 1; ++c) {
                if (OnBoard(r, c) && !IsSky(r, c)) return false;
            }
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

// The ground: a floor of boulders over grass with the trough let into its top, where the word
// will stand, and perhaps a step up on one side, its edges of grass so no boulder rolls off them.
struct Ground {
    int troughRow;   // the trough's cells are in this row, from troughLeft on
    int troughLeft;  // the trough's walls are the columns just outside it
    int letters;
    std::array<int, kColumns> top{};  // the first row that is not sky, column by column

    bool InTrough(int column) const {
        return column >= troughLeft && column < troughLeft + letters;
    }
    // How many cells a letter standing on the ground here is from the trough.
    int Distance(int column) const {
        return column < troughLeft ? troughLeft - column : column - (troughLeft + letters - 1);
    }
};

Ground PaintGround(Canvas& canvas, Random& random, int letters) {
    Ground ground;
    ground.letters = letters;
    ground.troughRow = random.Between(7, 9);
    ground.troughLeft = random.Between(1, kColumns - letters - 1);
    ground.top.fill(ground.troughRow);
    // A step up on one side: from the board's edge to the trough's wall, or only part way.
    if (!random.OneIn(3)) {
        const bool left = random.OneIn(2);
        const int wall = left ? ground.troughLeft - 1 : ground.troughLeft + letters;
        const int room = left ? wall + 1 : kColumns - wall;
        const int width = random.OneIn(2) ? room : random.Between(std::min(room, 2), room);
        for (int i = 0; i < width; ++i) ground.top[left ? i : kColumns - 1 - i] -= 1;
    }
    for (int column = 0; column < kColumns; ++column) {
        const int top = ground.InTrough(column) ? ground.troughRow + 1 : ground.top[column];
        ground.top[column] = top;
        for (int row = top; row < kRows; ++row) {
            canvas.Set(row, column, row <= ground.troughRow + 1 ? kBoulder : kGrass);
        }
    }
    // A boulder on a boulder rolls off into an open cell below beside it: a step's boulder next
    // to the trough would, so it is grass.
    for (const int wall : {ground.troughLeft - 1, ground.troughLeft + letters}) {
        if (wall >= 0 && wall < kColumns && ground.top[wall] < ground.troughRow) {
            canvas.Set(ground.top[wall], wall, kGrass);
        }
    }
    return ground;
}

class LetterPainter {
  public:
    LetterPainter(Canvas& canvas, Random& random, const Ground& ground)
        : canvas_(canvas), random_(random), ground_(ground) {}

    int next() const { return next_; }
    const std::vector<Spot>& letters() const { return letters_; }

    // In the trough already, though not all in place: the others must be brought around them.
    // leftmost: in the trough's first cell, the only one a letter dropped in later can end right
    // of without having been read after it all along.
    bool InTrough(bool leftmost) {
        std::vector<int> free;
        for (int c = ground_.troughLeft; c < ground_.troughLeft + ground_.letters; ++c) {
            if (canvas_.IsSky(ground_.troughRow, c)) free.push_back(c);
            if (leftmost) break;
        }
        if (free.empty()) return false;
        Put(ground_.troughRow, random_.Pick(free));
        return true;
    }

    // On top of a letter in the trough: read before it, and pushed off to where it belongs.
    bool OnTroughLetter() {
        std::vector<int> under;
        for (int c = ground_.troughLeft; c < ground_.troughLeft + ground_.letters; ++c) {
            if (IsLetterCode(canvas_.at(ground_.troughRow, c)) &&
                canvas_.IsSky(ground_.troughRow - 1, c)) {
                under.push_back(c);
            }
        }
        if (under.empty()) return false;
        Put(ground_.troughRow - 1, random_.Pick(under));
        return true;
    }

    // Standing on the ground `distance` or one more cells from the trough, to be pushed along.
    bool OnGround(int distance) {
        const std::optional<Spot> spot = GroundSpot(distance, 1);
        if (!spot) return false;
        Put(spot->row, spot->column);
        return true;
    }

    // Under a boulder, which drops where the letter stood once it is pushed away.
    bool UnderBoulder(int distance) {
        const std::optional<Spot> spot = GroundSpot(distance, 2);
        if (!spot) return false;
        Put(spot->row, spot->column);
        canvas_.Set(spot->row - 1, spot->column, kBoulder);
        return true;
    }

    // Buried in a mound of grass on the ground: the man digs round it before he can push it. One
    // a board: every cell of grass the man can dig makes the positions a search meets grow.
    bool Buried(int distance) {
        if (buried_) return false;
        const std::optional<Spot> spot = GroundSpot(distance, 2);
        if (!spot) return false;
        for (const int side : {-1, 1}) {
            const int column = spot->column + side;
            if (ground_.InTrough(column) || !canvas_.IsSky(spot->row, column) ||
                canvas_.IsSky(spot->row + 1, column)) {
                return false;
            }
        }
        buried_ = true;
        Put(spot->row, spot->column);
        canvas_.Set(spot->row, spot->column - 1, kGrass);
        canvas_.Set(spot->row, spot->column + 1, kGrass);
        canvas_.Set(spot->row - 1, spot->column, kGrass);
        return true;
    }

    // On a shelf of grass in the sky near the trough: pushed off its end or dug out from under,
    // it drops.
    bool OnLedge() {
        const int right = ground_.troughLeft + ground_.letters;
        for (int attempt = 0; attempt < 20; ++attempt) {
            const int width = random_.Between(1, 2);
            const int left =
                std::clamp(random_.Between(ground_.troughLeft - 3, right + 1), 0, kColumns - width);
            int ground = kRows;
            for (int c = left; c < left + width; ++c) ground = std::min(ground, Top(c));
            const int row = ground - random_.Between(2, 3);
            if (row < 2) continue;
            bool clear = true;
            for (int c = left; c < left + width && clear; ++c) {
                clear = canvas_.Clear(row, c) && canvas_.Clear(row - 1, c);
            }
            if (!clear) continue;
            for (int c = left; c < left + width; ++c) canvas_.Set(row, c, kGrass);
            Put(row - 1, left + random_.Below(width));
            return true;
        }
        return false;
    }

  private:
    int Top(int column) const {
        int row = 0;
        while (canvas_.IsSky(row, column)) ++row;
        return row;
    }

    // An open cell on the floor `distance` or one more cells from the trough, with `headroom`
    // cells of sky over it.
    std::optional<Spot> GroundSpot(int distance, int headroom) {
        std::vector<Spot> spots;
        for (int column = 0; column < kColumns; ++column) {
            if (ground_.InTrough(column) || ground_.Distance(column) < distance ||
                ground_.Distance(column) > distance + 1) {
                continue;
            }
            const int row = Top(column) - 1;
            if (row < headroom || canvas_.at(row + 1, column) == kSky) continue;
            bool open = true;
            for (int r = row - headroom + 1; r <= row && open; ++r) open = canvas_.IsSky(r, column);
            if (open) spots.push_back({row, column});
        }
        if (spots.empty()) return std::nullopt;
        return random_.Pick(spots);
    }

    void Put(int row, int column) {
        canvas_.Set(row, column, level::LetterTag(next_++));
        letters_.push_back({row, column});
    }

    Canvas& canvas_;
    Random& random_;
    const Ground& ground_;
    std::vector<Spot> letters_;
    int next_ = 1;
    bool buried_ = false;
};

// How many letters wait outside the trough: more, and farther off, the harder the level.
int LettersOutside(Random& random, int letters, Difficulty difficulty) {
    static constexpr int kFewest[] = {1, 2, 2};
    static constexpr int kMost[] = {2, 3, 3};
    const auto band = static_cast<int>(difficulty);
    // A short word may have one letter in the trough already: the others must reach it in turn.
    if (letters <= 3) return letters - random.Below(2);
    return std::min(letters, random.Between(kFewest[band], kMost[band]));
}

void PaintLetters(Random& random, int letters, Difficulty difficulty, bool inPlace,
                  LetterPainter& painter) {
    const int outside = inPlace ? 0 : LettersOutside(random, letters, difficulty);
    for (int i = outside; i < letters; ++i) painter.InTrough(letters == 2 && !inPlace);
    // A short word's pushes are the walk of its letters to the trough, so they start farther off.
    const int nearest = letters <= 3 ? static_cast<int>(difficulty) + 1 : 1;
    const int farthest = std::max(nearest, difficulty == Difficulty::Hard ? 3 : 2);
    while (painter.next() <= letters) {
        const int distance = random.Between(nearest, farthest);
        bool painted = false;
        if (letters <= 3) {
            // A short word's letters wait higher than the trough or beside it; on one floor
            // together they would keep their order into it.
            switch (random.Below(difficulty == Difficulty::Easy ? 2 : 4)) {
                case 0: painted = painter.OnGround(distance); break;
                case 1: painted = painter.OnLedge(); break;
                case 2: painted = painter.UnderBoulder(distance); break;
                default: painted = painter.OnLedge(); break;
            }
        } else {
            switch (random.Below(difficulty == Difficulty::Easy ? 3 : 6)) {
                case 0: painted = painter.OnGround(distance); break;
                case 1: painted = painter.OnLedge(); break;
                case 2: painted = painter.OnTroughLetter(); break;
                case 3: painted = painter.Buried(distance); break;
                case 4: painted = painter.UnderBoulder(distance); break;
                default: painted = painter.OnLedge(); break;
            }
        }
        if (!painted) painted = painter.OnGround(1);
        if (!painted && !painter.OnLedge()) return;
    }
}

// Boulders on the floor: one between a letter and the trough, or a field of them to one side.
void PaintBoulders(Canvas& canvas, Random& random, const Ground& ground,
                   const std::vector<Spot>& letters) {
    std::vector<Spot> spots;
    for (int column = 1; column + 1 < kColumns; ++column) {
        // Beside the trough a boulder would roll in.
        if (ground.InTrough(column) || ground.Distance(column) < 2) continue;
        const int row = ground.top[column] - 1;
        if (canvas.IsSky(row, column) && canvas.IsSky(row - 1, column) &&
            canvas.at(row + 1, column) == kBoulder) {
            spots.push_back({row, column});
        }
    }
    if (spots.empty()) return;
    const bool field = random.OneIn(3);
    const int count = field ? random.Between(2, 3) : 1;
    // In the way: on the floor between a waiting letter and the trough.
    std::vector<Spot> inTheWay;
    for (const Spot& spot : spots) {
        for (const Spot& letter : letters) {
            if (letter.row != spot.row) continue;
            const bool between =
                (letter.column < spot.column && spot.column < ground.troughLeft) ||
                (letter.column > spot.column && spot.column >= ground.troughLeft + ground.letters);
            if (between) inTheWay.push_back(spot);
        }
    }
    Spot first = random.Pick(!field && !inTheWay.empty() ? inTheWay : spots);
    for (int i = 0; i < count; ++i) {
        const int column = first.column + i;
        if (column >= kColumns || !canvas.IsSky(first.row, column) ||
            canvas.at(first.row + 1, column) != kBoulder || ground.Distance(column) < 2) {
            break;
        }
        canvas.Set(first.row, column, kBoulder);
    }
}

// The man stands on something near a waiting letter, so the way there is short and the puzzle is
// what takes the moves.
bool PaintMan(Canvas& canvas, Random& random, const Ground& ground,
              const std::vector<Spot>& letters) {
    std::vector<Spot> near;
    for (int row = 1; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (!canvas.IsSky(row, column) || canvas.IsSky(row + 1, column)) continue;
            // Standing in the trough he would take a letter's place.
            if (row == ground.troughRow && ground.InTrough(column)) continue;
            if (IsLetterCode(canvas.at(row + 1, column))) continue;
            for (const Spot& letter : letters) {
                const int distance = std::abs(letter.row - row) + std::abs(letter.column - column);
                if (distance >= 2 && distance <= 4) {
                    near.push_back({row, column});
                    break;
                }
            }
        }
    }
    if (near.empty()) return false;
    const Spot spot = random.Pick(near);
    canvas.Set(spot.row, spot.column, kMan);
    return true;
}

}  // namespace

std::optional<level::Level> Sketch(Random& random, int letters, Difficulty difficulty,
                                   bool inPlace) {
    Canvas canvas;
    const Ground ground = PaintGround(canvas, random, letters);
    LetterPainter painter(canvas, random, ground);
    PaintLetters(random, letters, difficulty, inPlace, painter);
    if (painter.next() <= letters) return std::nullopt;
    if (difficulty != Difficulty::Easy && !random.OneIn(3)) {
        PaintBoulders(canvas, random, ground, painter.letters());
    }
    if (!PaintMan(canvas, random, ground, painter.letters())) return std::nullopt;
    return canvas.level();
}

}  // namespace packmaker
