// Whether a child can win the level on screen: the level solver behind a seam that tests replace,
// and its answers in words for the teacher.
#pragma once

#include <QString>
#include <atomic>
#include <memory>
#include <optional>

#include "game/solver/solver.h"
#include "level/level.h"

namespace editor {

// What a check found, as the level solver tells it.
using CheckAnswer = solver::Result;

class LevelChecker {
  public:
    virtual ~LevelChecker() = default;
    // Runs on a worker thread, one check at a time; returns Cancelled soon after `cancel` turns
    // true.
    virtual CheckAnswer Check(const level::Level& level, const std::atomic<bool>& cancel) = 0;
};

// The level solver.
std::unique_ptr<LevelChecker> MakeSolverChecker();

// The answer for this level as the teacher reads it after pressing 检查关卡; a stopped check says
// so.
QString AnswerText(const CheckAnswer& answer, const level::Level& level);
// Why the level about to be saved could not be shown winnable (no answer: the check was
// stopped); an empty text when it was shown winnable.
QString WhyNotShownWinnable(const std::optional<CheckAnswer>& answer, const level::Level& level);

}  // namespace editor
