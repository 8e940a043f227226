// levelcheck [--max-positions N] LEVEL_FILE: proves that a child can win the level, or says not.
#include <charconv>
#include <cstring>
#include <iostream>
#include <string_view>

#include "tools/levelcheck/solver.h"

namespace {

constexpr std::size_t kDefaultMaxPositions = 200000;

int Usage() {
    std::cerr << "usage: levelcheck [--max-positions N] LEVEL_FILE\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t maxPositions = kDefaultMaxPositions;
    int next = 1;
    if (argc == 4 && std::string_view(argv[1]) == "--max-positions") {
        const char* digits = argv[2];
        const char* end = digits + std::strlen(digits);
        const auto [stop, error] = std::from_chars(digits, end, maxPositions);
        if (error != std::errc() || stop != end || maxPositions == 0) return Usage();
        next = 3;
    }
    if (argc != next + 1) return Usage();
    const char* path = argv[next];

    using Outcome = levelcheck::SearchResult::Outcome;
    const levelcheck::SearchResult result = levelcheck::FindWin(path, maxPositions);
    switch (result.outcome) {
        case Outcome::Won:
            if (result.keys.empty()) {
                std::cout << path << ": spelled already, no move needed\n";
            } else {
                std::cout << path << ": won in " << result.keys.size() << " moves:";
                for (rules::Key key : result.keys) std::cout << ' ' << levelcheck::KeyName(key);
                std::cout << '\n';
            }
            std::cout << "(" << result.positions << " positions searched)\n";
            return 0;
        case Outcome::NoWin:
            std::cout << path << ": cannot be won; all " << result.positions
                      << " reachable positions tried\n";
            return 1;
        case Outcome::BoundReached:
            std::cout << path << ": no win found within " << result.positions << " positions\n";
            return 1;
        case Outcome::CrushedAtStart:
            std::cout << path << ": the man is crushed before the first move\n";
            return 1;
        case Outcome::NoLevel:
            std::cerr << "levelcheck: cannot open " << path << "\n";
            return 2;
    }
    return 2;
}
