// How fast the solver wins each benchmark level from its start, and how fast the hint answers from
// positions a child could reach: the start, and every fifth move of three random walks at a child's
// pace, each with the walk so far to take back. Long walks leave many levels in a muddle, and some
// where the search from there reaches its budget: the hint then looks back along the walk, and
// those show the slowest answers.
//
//   build/bench/hint_bench [LEVEL_FOLDER...]
//
// With no folder, the shipped levels, the teacher levels and the open-sky levels. Each position is
// asked of a new Hinter, so nothing remembered speeds an answer up.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "game/solver/hint.h"
#include "game/solver/play.h"
#include "game/solver/solver.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWalks = 3;
constexpr int kWalkMoves = 90;
constexpr int kAskEvery = 5;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The processor time this thread has had: on a shared machine the clock on the wall also counts the
// time others had.
double ThreadMilliseconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Spread {
    std::vector<double> values;
    double Median() { return At(0.5); }
    double At(double fraction) {
        if (values.empty()) return 0;
        std::sort(values.begin(), values.end());
        return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
    }
};

std::vector<std::filesystem::path> LevelsIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".bdt") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A position the hint is asked from, and the game before each move that led there, the latest
// last: what the child could take back.
struct Asked {
    solver::detail::Snapshot position;
    std::vector<solver::detail::Snapshot> history;
};

// The start and positions along a random walk that never crushes the man, as the game would hold
// them: not yet settled at the start, settled after each move.
std::vector<Asked> PositionsOf(const level::Level& level, std::uint64_t seed) {
    using solver::detail::Player;
    const solver::detail::Snapshot start = solver::detail::Loaded(level);
    std::vector<Asked> asked{{start, {}}};
    Player player(start);
    if (!player.SettleStart()) return asked;
    std::vector<std::uint8_t> board(player.board(), player.board() + level::kCellCount);
    int man = player.man();
    std::vector<solver::detail::Snapshot> history;
    solver::detail::Snapshot before = start;
    std::mt19937_64 random(seed);
    for (int move = 1; move <= kWalkMoves; ++move) {
        bool moved = false;
        for (int attempt = 0; attempt < 8 && !moved; ++attempt) {
            moved =
                player.Play(board.data(), man, move == 1, static_cast<solver::Move>(random() % 4));
        }
        if (!moved) break;
        history.push_back(before);
        board.assign(player.board(), player.board() + level::kCellCount);
        man = player.man();
        std::copy(board.begin(), board.end(),
                  reinterpret_cast<std::uint8_t*>(before.board.data() + 1));
        before.manCell = man;
        before.currentManPicture = rules::Picture::Normal;
        if (move % kAskEvery == 0) asked.push_back({before, history});
    }
    return asked;
}

void Report(const std::filesystem::path& folder) {
    Spread solveTimes;
    std::size_t won = 0;
    std::size_t mostPositions = 0;
    Spread hintTimes;
    std::map<std::string, int> answers;
    double slowest = -1;
    double slowestProcessor = 0;
    std::string slowestAt;
    const auto files = LevelsIn(folder);
    for (const auto& file : files) {
        const auto read = level::ReadLevel(file);
        if (!std::holds_alternative<level::Level>(read)) continue;
        const level::Level& level = std::get<level::Level>(read);
        const auto began = Clock::now();
        const solver::Result result = solver::Solve(level);
        solveTimes.values.push_back(Milliseconds(Clock::now() - began));
        won += result.outcome == solver::Result::Outcome::Won;
        mostPositions = std::max(mostPositions, result.positions);

        for (int walk = 0; walk < kWalks; ++walk) {
            const auto positions =
                PositionsOf(level, std::hash<std::string>{}(file.filename().string()) + walk);
            for (std::size_t i = walk == 0 ? 0 : 1; i < positions.size(); ++i) {
                solver::Hinter hinter;
                const auto asked = Clock::now();
                const double processorAsked = ThreadMilliseconds();
                const solver::Hint hint =
                    hinter.Next(positions[i].position, positions[i].history, level.word).hint;
                const double took = Milliseconds(Clock::now() - asked);
                const double processor = ThreadMilliseconds() - processorAsked;
                hintTimes.values.push_back(took);
                ++answers[solver::HintName(hint)];
                if (took > slowest) {
                    slowest = took;
                    slowestProcessor = processor;
                    slowestAt = file.stem().string() + ", walk " + std::to_string(walk + 1) +
                                " after " + std::to_string(i * kAskEvery) + " moves (" +
                                solver::HintName(hint) + ")";
                }
            }
        }
    }
    std::printf("%s: %zu levels\n", folder.filename().c_str(), files.size());
    std::printf(
        "  win from the start: %zu won; median %.1f ms, worst %.1f ms, most positions %zu\n", won,
        solveTimes.Median(), solveTimes.At(1), mostPositions);
    std::printf("  hint from %zu positions: median %.1f ms, 90%% %.1f ms, worst %.1f ms;",
                hintTimes.values.size(), hintTimes.Median(), hintTimes.At(0.9), hintTimes.At(1));
    for (const auto& [name, count] : answers) std::printf(" %s %d", name.c_str(), count);
    std::printf("\n  slowest hint: %s, %.1f ms of processor time\n", slowestAt.c_str(),
                slowestProcessor);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> folders(argv + 1, argv + argc);
    if (folders.empty()) folders = {CONTENT_FOLDER, TEACHER_LEVELS, OPEN_SKY_LEVELS};
    for (const auto& folder : folders) Report(folder);
    return 0;
}
