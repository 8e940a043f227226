// teachergen OUT_FOLDER [COUNT [SEED]]: paints hard levels as a teacher would, each one winnable
// because a child's random walk is what made its word.
//
// A teacher starts from the all-grass board and paints one man, the letters of a short word and a
// few boulders and diamonds. A walk of 30 to 60 keys at a child's pace then digs about and moves
// letters, and the word is what the letters spell when it ends. Only levels the breadth-first
// search finds hard are kept: a shortest win of 10 moves or more, or none within 200,000
// positions. The same seed makes the same files.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "game/rules/word.h"
#include "game/solver/play.h"
#include "game/solver/solver.h"
#include "level/level.h"

namespace {

using solver::Move;

// Words from a first reader; their letters are what the teacher paints, in no particular places.
constexpr const char* kWords[] = {
    "frog",  "duck",  "fish",  "lamp",  "cake",   "moon",   "star",   "ship",   "bird",   "milk",
    "apple", "house", "tiger", "zebra", "lemon",  "plant",  "horse",  "mouse",  "bread",  "snake",
    "train", "robot", "candy", "pizza", "rabbit", "monkey", "turtle", "garden", "pencil", "basket",
};

constexpr std::size_t kHardMoves = 10;
constexpr std::size_t kBound = 200000;

class Random {
  public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    // Plain modulo keeps the numbers the same on every standard library.
    int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }

  private:
    std::mt19937_64 engine_;
};

level::Level Paint(Random& random) {
    level::Level painted;
    painted.codes.fill(level::CodeOf(level::Tile::Grass));
    std::vector<int> free;
    for (int c = 1; c <= level::kCellCount; ++c) free.push_back(c);
    const auto place = [&](char code) {
        const int at = random.Below(static_cast<int>(free.size()));
        painted.codes[free[at] - 1] = static_cast<std::uint8_t>(code);
        free.erase(free.begin() + at);
    };
    place('M');
    for (const char* letter = kWords[random.Below(std::size(kWords))]; *letter != 0; ++letter) {
        place(*letter);
    }
    for (int n = random.Between(2, 5); n > 0; --n) place('B');
    for (int n = random.Between(1, 4); n > 0; --n) place('D');
    return painted;
}

// Walks a child's random keys over the level; the word the letters spell at the end, or nothing
// when the walk spelled what the board spelled at the start or the man had nowhere safe to go.
std::string Walk(const level::Level& painted, Random& random) {
    solver::detail::Player player(solver::detail::Loaded(painted));
    if (!player.SettleStart()) return {};
    std::vector<std::uint8_t> board(player.board(), player.board() + level::kCellCount);
    int man = player.man();
    const std::string before = rules::BoardWord(board.data());
    const int keys = random.Between(30, 60);
    for (int k = 0; k < keys; ++k) {
        // A child who sees a boulder about to fall on the man presses another key.
        bool moved = false;
        for (int attempt = 0; attempt < 8 && !moved; ++attempt) {
            const auto move = static_cast<Move>(random.Below(4));
            moved = player.Play(board.data(), man, k == 0, move);
        }
        if (!moved) return {};
        board.assign(player.board(), player.board() + level::kCellCount);
        man = player.man();
    }
    const std::string after = rules::BoardWord(board.data());
    return after == before ? std::string() : after;
}

std::string Upper(std::string word) {
    for (char& c : word) c = static_cast<char>(c - 'a' + 'A');
    return word;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::cerr << "usage: teachergen OUT_FOLDER [COUNT [SEED]]\n";
        return 2;
    }
    int count = 20;
    std::uint64_t seed = 1;
    if (argc >= 3) std::from_chars(argv[2], argv[2] + std::strlen(argv[2]), count);
    if (argc >= 4) std::from_chars(argv[3], argv[3] + std::strlen(argv[3]), seed);
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    Random random(seed);
    for (int made = 0, tried = 0; made < count; ++tried) {
        level::Level candidate = Paint(random);
        candidate.word = Upper(Walk(candidate, random));
        if (candidate.word.empty()) continue;
        solver::Options options;
        options.shortest = true;
        options.maxPositions = kBound;
        const solver::Result proof = solver::Solve(candidate, options);
        const bool hard =
            proof.outcome == solver::Result::Outcome::BoundReached ||
            (proof.outcome == solver::Result::Outcome::Won && proof.moves.size() >= kHardMoves);
        if (!hard) continue;
        ++made;
        char name[32];
        std::snprintf(name, sizeof name, "teacher-%02d.bdt", made);
        if (level::WriteLevel(folder / name, candidate)) {
            std::cerr << "teachergen: cannot write " << (folder / name).string() << "\n";
            return 1;
        }
        std::cout << name << ' ' << candidate.word << ": "
                  << (proof.outcome == solver::Result::Outcome::Won
                          ? "shortest " + std::to_string(proof.moves.size()) + " moves"
                          : std::string("no win within 200000 positions"))
                  << " (candidate " << tried + 1 << ")\n";
    }
    return 0;
}
