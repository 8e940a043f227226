// Whether a child can win the level on screen: the level solver behind a seam that tests replace,
// and its answers in words for the teacher.
#pragma once

#include <QString>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "level/level.h"

namespace editor {

// What a check found; the editor's view of the solver's result.
struct CheckAnswer {
    enum class Arrow { Left, Up, Right, Down };
    enum class Outcome {
        Won,               // `moves` wins; provedShortest when no shorter way exists
        NoMan,             // the board has no man
        ImpossibleLetter,  // the word holds badCharacter, which no letter tile makes
        WrongLetters,      // the board's letters are not the word's letters
        CrushedAtStart,    // the man is crushed before the first move
        NoWin,             // every reachable position was tried
        BoundReached,      // the search gave up before finding a win
        Cancelled,
    };
    Outcome outcome = Outcome::NoWin;
    std::vector<Arrow> moves;
    bool provedShortest = false;
    unsigned char badCharacter = 0;
};

class LevelChecker {
  public:
    virtual ~LevelChecker() = default;
    // Runs on a worker thread, one check at a time; returns Cancelled soon after `cancel` turns
    // true.
    virtual CheckAnswer Check(const level::Level& level, const std::atomic<bool>& cancel) = 0;
};

// The level solver, or nothing when the program was built without it.
std::unique_ptr<LevelChecker> MakeSolverChecker();

// The answer as the teacher reads it after pressing 检查关卡.
QString AnswerText(const CheckAnswer& answer);
// Why a level about to be saved could not be shown winnable (no answer: the check was stopped);
// an empty text when it was shown winnable.
QString WhyNotShownWinnable(const std::optional<CheckAnswer>& answer);

}  // namespace editor
