// Finds a way for a child to win a level, or says plainly why there is none.
//
// A move is one arrow key pressed and released at a child's pace: after it the board settles (a
// letter and gravity ticks as the game's timers run them, until a whole gravity tick changes
// nothing). A move that crushes the man is never taken. Only level/ and standard types show here,
// so the editor can ask without seeing the rules.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "level/level.h"

namespace solver {

enum class Move { Left, Up, Right, Down };

struct Options {
    std::size_t maxPositions = 200000;
    bool shortest = false;                      // breadth-first: the win found is a shortest one
    const std::atomic<bool>* cancel = nullptr;  // set from another thread to stop early
};

struct Result {
    enum class Outcome {
        Won,               // moves wins; provedShortest when the search was breadth-first
        NoMan,             // the board has no man
        ManyMen,           // the board has more than one man
        ImpossibleLetter,  // the word holds a character no letter tile can make (badCharacter)
        WrongLetters,      // the board's letters are not the word's letters
        CrushedAtStart,    // the man is crushed before the first move searched
        NoWin,             // every reachable position was tried
        BoundReached,      // gave up after maxPositions positions
        Cancelled,
    };
    Outcome outcome = Outcome::NoWin;
    std::vector<Move> moves;
    bool provedShortest = false;
    std::size_t positions = 0;
    unsigned char badCharacter = 0;
    // With NoWin from a search that met every position: the word's letters (upper case, in board
    // order, each once) that stood still in every position, split by whether the man ever came
    // next to one of their tiles. Empty when the search could not tell.
    std::string unreachableLetters;
    std::string immovableLetters;
    // The word is one letter over and over ("AAA"): any order of its tiles spells it.
    bool oneLetterWord = false;
};

Result Solve(const level::Level& level, const Options& options = {});

std::string MoveName(Move move);  // "left", "up", "right", "down"

}  // namespace solver
