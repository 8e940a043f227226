// The plain reasons a level cannot be won, and the two searches: best-first and breadth-first.
#include "game/solver/solver.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

#include "game/rules/game_state.h"
#include "game/rules/word.h"
#include "game/solver/dead_ends.h"
#include "game/solver/estimate.h"
#include "game/solver/from_position.h"
#include "game/solver/play.h"
#include "game/solver/positions.h"
#include "level/word.h"

namespace solver {

namespace {

using rules::Picture;
using Snapshot = rules::GameState::Snapshot;
using detail::kBoardBytes;
using detail::Player;
using detail::Positions;

constexpr Move kMoves[] = {Move::Left, Move::Up, Move::Right, Move::Down};

// The reasons that need no search, in the order a teacher would want to hear them.
std::optional<Result> PlainReason(const Snapshot& start, const std::string& word) {
    Result result;
    if (start.isDead) {
        result.outcome = Result::Outcome::CrushedAtStart;
        return result;
    }
    if (start.manCell == 0) {
        result.outcome = Result::Outcome::NoMan;
        return result;
    }
    for (const char c : word) {
        if (!level::IsLowerLetter(c)) {
            result.outcome = Result::Outcome::ImpossibleLetter;
            result.badCharacter = static_cast<unsigned char>(c);
            return result;
        }
    }
    const auto wanted = detail::LettersWanted(start, word);
    if (std::any_of(wanted.begin(), wanted.end(), [](int n) { return n != 0; })) {
        result.outcome = Result::Outcome::WrongLetters;
        return result;
    }
    return std::nullopt;
}

static_assert(sizeof(Picture) == 1);

// Whether a boulder or letter stands anywhere else than before.
bool TilesMoved(const std::uint8_t* before, const std::uint8_t* after) {
    const auto tile = [](std::uint8_t byte) {
        const auto picture = static_cast<Picture>(byte);
        return picture == Picture::Boulder || rules::IsLetter(picture);
    };
    for (std::size_t i = 0; i < kBoardBytes; i += 8) {
        // Most of a board is as it was.
        if (std::memcmp(before + i, after + i, 8) == 0) continue;
        for (std::size_t c = i; c < i + 8; ++c) {
            if (before[c] != after[c] && (tile(before[c]) || tile(after[c]))) return true;
        }
    }
    return false;
}

class Search {
  public:
    Search(const Snapshot& start, const std::string& word, const Options& options)
        : options_(options), word_(word), player_(start) {}

    Result Run() {
        Result result;
        // The man may be crushed as the timers start, before any key.
        if (!player_.SettleStart()) {
            result.outcome = Result::Outcome::CrushedAtStart;
            return result;
        }
        const std::uint8_t* rootBoard = player_.board();
        positions_.Add(rootBoard, {0, 0, static_cast<std::uint8_t>(player_.man()), 0});
        if (rules::Spells(rootBoard, word_)) return Won(0, result);
        if (!options_.shortest && detail::DeadEnd(rootBoard, player_.man(), word_)) {
            return Stop(Result::Outcome::NoWin, result);
        }
        if (Cancelled()) return Stop(Result::Outcome::Cancelled, result);
        return options_.shortest ? BreadthFirst(result) : BestFirst(result);
    }

  private:
    bool Cancelled() const {
        return options_.cancel != nullptr && options_.cancel->load(std::memory_order_relaxed);
    }

    Result& Stop(Result::Outcome outcome, Result& result) const {
        result.outcome = outcome;
        result.positions = positions_.size();
        return result;
    }

    Result& Won(std::uint32_t index, Result& result) const {
        result.outcome = Result::Outcome::Won;
        for (const std::uint8_t move : positions_.MovesTo(index)) {
            result.moves.push_back(static_cast<Move>(move));
        }
        result.provedShortest = options_.shortest || result.moves.empty();
        result.positions = positions_.size();
        return result;
    }

    // How often the cancel flag is looked at, in positions expanded.
    static constexpr std::uint32_t kCancelEvery = 256;

    Result BreadthFirst(Result& result) {
        // The store is the queue: positions are added in the order breadth-first meets them.
        for (std::uint32_t index = 0; index < positions_.size(); ++index) {
            if (index % kCancelEvery == 0 && Cancelled())
                return Stop(Result::Outcome::Cancelled, result);
            for (const Move move : kMoves) {
                const auto [next, isNew] = Expand(index, move);
                if (!isNew) continue;
                if (auto end = Ends(next, result)) return *end;
            }
        }
        StillLetters(result);
        return Stop(Result::Outcome::NoWin, result);
    }

    // After a search that met every position: which letters never left their cells, and of those,
    // which the man never stood beside.
    void StillLetters(Result& result) const {
        const std::uint8_t* start = positions_.board(0);
        std::vector<bool> still(kBoardBytes, false);
        for (std::size_t c = 0; c < kBoardBytes; ++c) {
            still[c] = rules::IsLetter(static_cast<Picture>(start[c]));
        }
        std::vector<bool> manWasAt(level::kSlotCount, false);
        for (std::uint32_t index = 0; index < positions_.size(); ++index) {
            const std::uint8_t* board = positions_.board(index);
            for (std::size_t c = 0; c < kBoardBytes; ++c) {
                if (still[c] && board[c] != start[c]) still[c] = false;
            }
            manWasAt[positions_.node(index).man] = true;
        }
        const auto manBeside = [&manWasAt](int cell) {
            const int row = level::RowOf(cell);
            const int column = level::ColumnOf(cell);
            return (row > 0 && manWasAt[cell - level::kColumns]) ||
                   (row + 1 < level::kRows && manWasAt[cell + level::kColumns]) ||
                   (column > 0 && manWasAt[cell - 1]) ||
                   (column + 1 < level::kColumns && manWasAt[cell + 1]);
        };
        for (std::size_t c = 0; c < kBoardBytes; ++c) {
            if (!still[c]) continue;
            const char letter =
                level::UpperLetterOf(rules::LetterNumber(static_cast<Picture>(start[c])));
            std::string& list = manBeside(static_cast<int>(c) + 1) ? result.immovableLetters
                                                                   : result.unreachableLetters;
            if (list.find(letter) == std::string::npos) list.push_back(letter);
        }
    }

    Result BestFirst(Result& result) {
        detail::Estimator estimate(word_);
        // The man can dig the grass in countless ways that leave the letters just as they were,
        // and each way is a board of its own. A board where the letters and the man stand as on
        // none met before goes ahead of every board that only digs differently; those wait, so
        // the search stays complete.
        detail::Arrangements arrangements;
        constexpr std::uint32_t kMetBefore = 1u << 31;
        struct Open {
            std::uint32_t cost;
            std::uint32_t index;
            bool operator>(const Open& other) const {
                // Among equally good positions the newest goes first: the man follows one of the
                // many equal ways through the grass instead of digging them all.
                return cost != other.cost ? cost > other.cost : index < other.index;
            }
        };
        std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
        open.push({0, 0});
        arrangements.Find(positions_.board(0), positions_.node(0).man).met = true;
        std::uint32_t expanded = 0;
        while (!open.empty()) {
            const std::uint32_t index = open.top().index;
            open.pop();
            if (++expanded % kCancelEvery == 0 && Cancelled()) {
                return Stop(Result::Outcome::Cancelled, result);
            }
            for (const Move move : kMoves) {
                const auto [next, isNew] = Expand(index, move);
                if (!isNew) continue;
                const std::uint8_t* board = positions_.board(next);
                const int man = positions_.node(next).man;
                using Entry = detail::Arrangements::Entry;
                Entry& arrangement = arrangements.Find(board, man);
                if (arrangement.guess == Entry::kNotYet) {
                    const auto guess = estimate(board, man);
                    arrangement.guess =
                        guess.hopeless
                            ? Entry::kHopeless
                            : guess.distance +
                                  kLetterWeight * (guess.disorder + guess.fall + guess.crossings);
                }
                // Only a board with no letter out of order can spell the word.
                if (auto end = Ends(next, result, arrangement.guess == 0)) return *end;
                if (arrangement.guess == Entry::kHopeless) continue;
                // Whether tiles can still be laid out as the word changes only when one moves.
                if (TilesMoved(positions_.board(index), board) &&
                    detail::DeadEnd(board, man, word_)) {
                    continue;
                }
                std::uint32_t cost = positions_.node(next).depth + arrangement.guess;
                if (std::exchange(arrangement.met, true)) cost |= kMetBefore;
                open.push({cost, next});
            }
        }
        return Stop(Result::Outcome::NoWin, result);
    }

    // A new position ends the search when it spells the word or uses up the position budget.
    std::optional<Result> Ends(std::uint32_t index, Result& result, bool maySpell = true) const {
        if (maySpell && rules::Spells(positions_.board(index), word_)) return Won(index, result);
        if (positions_.size() >= options_.maxPositions) {
            return Stop(Result::Outcome::BoundReached, result);
        }
        return std::nullopt;
    }

    std::pair<std::uint32_t, bool> Expand(std::uint32_t index, Move move) {
        const Positions::Node& from = positions_.node(index);
        const int man = from.man;
        const std::uint32_t depth = from.depth;
        if (!player_.Play(positions_.board(index), man, index == 0, move)) return {0, false};
        return positions_.Add(player_.board(),
                              {index, static_cast<std::uint8_t>(move),
                               static_cast<std::uint8_t>(player_.man()), depth + 1});
    }

    // A letter row still to fall, or a letter out of order, costs the man a few moves: it must
    // get there and dig. Tried on sixty more teacher levels than the twenty kept.
    static constexpr std::uint32_t kLetterWeight = 3;

    const Options& options_;
    const std::string& word_;
    Player player_;
    Positions positions_;
};

}  // namespace

Result Solve(const level::Level& level, const Options& options) {
    // The game moves only the last man it reads; the others stand as if they were boulders.
    const char man = level::CodeOf(level::Tile::Man);
    if (std::count(level.codes.begin(), level.codes.end(), man) > 1) {
        Result result;
        result.outcome = Result::Outcome::ManyMen;
        return result;
    }
    Result result = SolveFrom(detail::Loaded(level), level.word, options);
    const std::string target = rules::TargetWord(level.word);
    result.oneLetterWord = target.size() > 1 && std::all_of(target.begin(), target.end(),
                                                            [&](char c) { return c == target[0]; });
    return result;
}

Result SolveFrom(const rules::GameState::Snapshot& position, const std::string& word,
                 const Options& options) {
    const std::string target = rules::TargetWord(word);
    if (auto reason = PlainReason(position, target)) return *reason;
    return Search(detail::Released(position), target, options).Run();
}

std::string MoveName(Move move) {
    switch (move) {
        case Move::Left: return "left";
        case Move::Up: return "up";
        case Move::Right: return "right";
        case Move::Down: return "down";
    }
    return "";
}

}  // namespace solver
