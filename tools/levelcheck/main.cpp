// levelcheck [--shortest] [--max-positions N] LEVEL_FILE: finds how a child can win the level, or
// says why not.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>

#include "game/rules/word.h"
#include "game/solver/solver.h"
#include "level/word.h"

namespace {

// Reads the options and one level path, loads the level, runs the solver, and prints either the
// winning moves or the reason the level cannot be won. Arguments are checked first, then the file,
// then the search. Each stage has its own exit code: 2 for bad usage or an unreadable or malformed
// file, 1 for a level that cannot be won or a search that stops without a win, and 0 for a win.
// Usage prints the synopsis and returns the usage code 2.
int Usage() {
    std::cerr << "usage: levelcheck [--shortest] [--max-positions N] LEVEL_FILE\n";
    return 2;
}

// A byte as a teacher can read it: itself when printable, otherwise its number.
std::string Shown(unsigned char byte) {
    // Only the printable ASCII range 0x20..0x7E is quoted, so a tab, for example, comes out as
    // 0x09.
    if (byte >= 0x20 && byte < 0x7F) return std::string("'") + static_cast<char>(byte) + "'";
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

// Sorting lets board letters and word letters be compared by eye: "tac" and "cat" both print as
// "act".
std::string SortedLetters(std::string letters) {
    std::sort(letters.begin(), letters.end());
    return letters;
}

// Collects the board's lower-case letter tiles in cell order; grass, stones, the man and every
// other code are skipped.
std::string BoardLetters(const level::Level& level) {
    std::string letters;
    for (const std::uint8_t code : level.codes) {
        if (level::IsLowerLetter(static_cast<char>(code)))
            letters.push_back(static_cast<char>(code));
    }
    return letters;
}

}  // namespace

int main(int argc, char** argv) {
    solver::Options options;
    const char* path = nullptr;
    for (int next = 1; next < argc; ++next) {
        const std::string_view argument = argv[next];
        if (argument == "--shortest") {
            options.shortest = true;
        } else if (argument == "--max-positions" && next + 1 < argc) {
            const char* digits = argv[++next];
            const char* end = digits + std::strlen(digits);
            const auto [stop, error] = std::from_chars(digits, end, options.maxPositions);
            // The whole argument must be the number's digits. "12x" stops early and "0" would
            // allow no search at all, so both are usage errors.
            if (error != std::errc() || stop != end || options.maxPositions == 0) return Usage();
        } else if (argument.starts_with("--") || path != nullptr) {
            return Usage();
        } else {
            path = argv[next];
        }
    }
    if (path == nullptr) return Usage();

    const auto read = level::ReadLevel(path);
    if (const auto* problem = std::get_if<level::ReadProblem>(&read)) {
        // Both open failures and read failures are reported as not opening; every other problem
        // means the bytes are not a level.
        if (*problem == level::ReadProblem::CannotOpen ||
            *problem == level::ReadProblem::ReadFailed) {
            std::cerr << "levelcheck: cannot open " << path << "\n";
        } else {
            std::cerr << "levelcheck: " << path << ": not a level file\n";
        }
        return 2;
    }
    const level::Level& level = std::get<level::Level>(read);

    using Outcome = solver::Result::Outcome;
    const solver::Result result = solver::Solve(level, options);
    switch (result.outcome) {
        case Outcome::Won:
            // A level whose word is already spelled counts as won with no moves.
            if (result.moves.empty()) {
                std::cout << path << ": spelled already, no move needed\n";
            } else {
                std::cout << path << ": won in " << result.moves.size() << " moves:";
                for (const solver::Move move : result.moves)
                    std::cout << ' ' << solver::MoveName(move);
                std::cout << '\n';
            }
            std::cout << "(" << result.positions << " positions searched)\n";
            return 0;
        case Outcome::NoMan:
            std::cout << path << ": cannot be won; the board has no man\n";
            return 1;
        case Outcome::ManyMen:
            std::cout << path << ": cannot be won; the board has more than one man\n";
            return 1;
        case Outcome::ImpossibleLetter:
            std::cout << path << ": cannot be won; the word holds " << Shown(result.badCharacter)
                      << ", which no letter tile makes\n";
            return 1;
        case Outcome::WrongLetters:
            std::cout << path << ": cannot be won; the board's letters ("
                      << SortedLetters(BoardLetters(level)) << ") are not the word's letters ("
                      << SortedLetters(rules::TargetWord(level.word)) << ")\n";
            return 1;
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
        case Outcome::Cancelled:
            std::cout << path << ": search cancelled after " << result.positions << " positions\n";
            return 1;
    }
    // Reached only for an outcome value outside the listed enumerators.
    return 2;
}
