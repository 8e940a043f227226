// teachergen [--open-sky] OUT_FOLDER [COUNT [SEED]]: paints hard levels as a teacher would, each
// one winnable because a child's random walk is what made its word.
//
// A teacher new to the game starts from the all-grass board and paints one man, the letters of a
// short word and a few boulders and diamonds. A walk of 30 to 60 keys at a child's pace then digs
// about and moves letters, and the word is what the letters spell when it ends. Only levels the
// breadth-first search finds hard are kept: a shortest win of 10 moves or more, or none within
// 200,000 positions.
//
// With --open-sky the teacher knows the game: 5 to 8 letters, 3 to 10 boulders, a quarter of the
// cells left free opened to the sky, and a walk of 40 to 90 keys. Given a count, the first levels
// so made are all kept; without one, only the forty listed below. The same seed makes the same
// files.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "game/packmaker/random.h"
#include "game/rules/word.h"
#include "game/solver/play.h"
#include "game/solver/solver.h"
#include "level/level.h"
#include "level/word.h"

namespace {

using packmaker::Random;
using solver::Move;

// Words from a first reader; their letters are what the teacher paints, in no particular places.
constexpr const char* kWords[] = {
    "frog",  "duck",  "fish",  "lamp",  "cake",   "moon",   "star",   "ship",   "bird",   "milk",
    "apple", "house", "tiger", "zebra", "lemon",  "plant",  "horse",  "mouse",  "bread",  "snake",
    "train", "robot", "candy", "pizza", "rabbit", "monkey", "turtle", "garden", "pencil", "basket",
};

// Longer words for the teacher who knows the game.
constexpr const char* kLongWords[] = {
    "apple",    "house",    "tiger",    "zebra",    "lemon",    "plant",    "horse",    "mouse",
    "rabbit",   "monkey",   "turtle",   "garden",   "pencil",   "basket",   "flower",   "window",
    "rocket",   "castle",   "dragon",   "button",   "giraffe",  "penguin",  "chicken",  "rainbow",
    "kitchen",  "blanket",  "pumpkin",  "balloon",  "dolphin",  "teacher",  "elephant", "dinosaur",
    "umbrella", "sandwich", "mountain", "airplane", "notebook", "treasure",
};

// Most levels a knowing teacher makes are easy to win all the same. These forty, numbered in the
// order seed 1 makes them, are the ones of its first 5,000 that the default search needed the most
// positions for before it learnt to search from a position (bench/open-sky-levels/README.md).
constexpr int kHardestOpenSky[] = {
    49,   309,  524,  580,  1151, 1245, 1386, 1387, 1612, 2256, 2348, 2415, 2491, 2529,
    2539, 2623, 2685, 2711, 2796, 3068, 3132, 3230, 3417, 3540, 3801, 3809, 3944, 4028,
    4062, 4144, 4299, 4369, 4508, 4581, 4698, 4747, 4779, 4920, 4958, 4982,
};

// What a teacher paints, how long the child's walk is, and which of the levels are kept.
struct Kind {
    std::span<const char* const> words;
    int minBoulders, maxBoulders;
    bool openSky;  // a quarter of the cells left free are empty
    int minKeys, maxKeys;
    bool keepOnlyHard;
    const char* name;  // the files are name-01.bdt and on
    int count;
    std::span<const int> chosen;  // when no count is given, only these are kept
};

constexpr Kind kNewTeacher{kWords, 2, 5, false, 30, 60, true, "teacher", 20, {}};
constexpr Kind kKnowingTeacher{kLongWords, 3,     10,         true, 40,
                               90,         false, "open-sky", 0,    kHardestOpenSky};

constexpr std::size_t kHardMoves = 10;
constexpr std::size_t kBound = 200000;

level::Level Paint(const Kind& kind, Random& random) {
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
    const int word = random.Below(static_cast<int>(kind.words.size()));
    for (const char* letter = kind.words[word]; *letter != 0; ++letter) {
        place(*letter);
    }
    for (int n = random.Between(kind.minBoulders, kind.maxBoulders); n > 0; --n) place('B');
    for (int n = random.Between(1, 4); n > 0; --n) place('D');
    if (kind.openSky) {
        for (std::size_t n = free.size() / 4; n > 0; --n) place(level::kEmptyCode);
    }
    return painted;
}

// Walks a child's random keys over the level; the word the letters spell at the end, or nothing
// when the walk spelled what the board spelled at the start or the man had nowhere safe to go.
std::string Walk(const Kind& kind, const level::Level& painted, Random& random) {
    solver::detail::Player player(solver::detail::Loaded(painted));
    if (!player.SettleStart()) return {};
    std::vector<std::uint8_t> board(player.board(), player.board() + level::kCellCount);
    int man = player.man();
    const std::string before = rules::BoardWord(board.data());
    const int keys = random.Between(kind.minKeys, kind.maxKeys);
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

// Whether breadth-first search finds the level hard, and what it found, in words.
bool Hard(const level::Level& candidate, std::string& found) {
    solver::Options options;
    options.shortest = true;
    options.maxPositions = kBound;
    const solver::Result proof = solver::Solve(candidate, options);
    found = proof.outcome == solver::Result::Outcome::Won
                ? "shortest " + std::to_string(proof.moves.size()) + " moves"
                : std::string("no win within 200000 positions");
    return proof.outcome == solver::Result::Outcome::BoundReached ||
           (proof.outcome == solver::Result::Outcome::Won && proof.moves.size() >= kHardMoves);
}

constexpr char kUsage[] = "usage: teachergen [--open-sky] OUT_FOLDER [COUNT [SEED]]\n";

int Usage() {
    std::cerr << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << kUsage;
        return 0;
    }
    int first = 1;
    const Kind* kind = &kNewTeacher;
    if (argc > 1 && std::strcmp(argv[1], "--open-sky") == 0) {
        kind = &kKnowingTeacher;
        ++first;
    }
    const int given = argc - first;
    // An unknown option is never taken for the folder to fill.
    if (given < 1 || given > 3 || argv[first][0] == '-') return Usage();
    int count = kind->count;
    std::span<const int> chosen = kind->chosen;
    if (given >= 2) chosen = {};
    if (!chosen.empty()) count = static_cast<int>(chosen.size());
    std::uint64_t seed = 1;
    if (given >= 2)
        std::from_chars(argv[first + 1], argv[first + 1] + std::strlen(argv[first + 1]), count);
    if (given >= 3)
        std::from_chars(argv[first + 2], argv[first + 2] + std::strlen(argv[first + 2]), seed);
    const std::filesystem::path folder = argv[first];
    std::filesystem::create_directories(folder);

    Random random(seed);
    for (int made = 0, tried = 0, fit = 0; made < count; ++tried) {
        level::Level candidate = Paint(*kind, random);
        candidate.word = level::Uppered(Walk(*kind, candidate, random));
        if (candidate.word.empty()) continue;
        std::string found;
        if (kind->keepOnlyHard && !Hard(candidate, found)) continue;
        ++fit;
        if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), fit) == chosen.end()) {
            continue;
        }
        ++made;
        char name[32];
        std::snprintf(name, sizeof name, "%s-%02d.bdt", kind->name, made);
        if (level::WriteLevel(folder / name, candidate)) {
            std::cerr << "teachergen: cannot write " << (folder / name).string() << "\n";
            return 1;
        }
        std::cout << name << ' ' << candidate.word;
        if (!found.empty()) std::cout << ": " << found;
        std::cout << " (candidate " << tried + 1 << ", level " << fit << " made)\n";
    }
    return 0;
}
