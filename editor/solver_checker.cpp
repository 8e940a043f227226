// The check asked of the level solver: first for a shortest win within a small search, then,
// when that gives up, for any win within the solver's usual bound.
#include "editor/level_checker.h"

namespace editor {

namespace {

// A breadth-first search this size answers the small levels teachers make in a moment, with a
// shortest way; anything larger goes to the quicker best-first search.
constexpr std::size_t kShortestSearchPositions = 50000;

class SolverChecker : public LevelChecker {
  public:
    CheckAnswer Check(const level::Level& level, const std::atomic<bool>& cancel) override {
        const solver::Result shortest = solver::Solve(
            level, {.maxPositions = kShortestSearchPositions, .shortest = true, .cancel = &cancel});
        if (shortest.outcome != solver::Result::Outcome::BoundReached) return shortest;
        return solver::Solve(level, {.cancel = &cancel});
    }
};

}  // namespace

std::unique_ptr<LevelChecker> MakeSolverChecker() { return std::make_unique<SolverChecker>(); }

}  // namespace editor
