// The check asked of the level solver: first for a shortest win within a small search, then,
// when that gives up, for any win within the solver's usual bound.
#include "editor/level_checker.h"
#include "game/solver/solver.h"

namespace editor {

namespace {

// A breadth-first search this size answers the small levels teachers make in a moment, with a
// shortest way; anything larger goes to the quicker best-first search.
constexpr std::size_t kShortestSearchPositions = 50000;

CheckAnswer::Outcome OutcomeOf(solver::Result::Outcome outcome) {
    using From = solver::Result::Outcome;
    using To = CheckAnswer::Outcome;
    switch (outcome) {
        case From::Won: return To::Won;
        case From::NoMan: return To::NoMan;
        case From::ImpossibleLetter: return To::ImpossibleLetter;
        case From::WrongLetters: return To::WrongLetters;
        case From::CrushedAtStart: return To::CrushedAtStart;
        case From::NoWin: return To::NoWin;
        case From::BoundReached: return To::BoundReached;
        case From::Cancelled: return To::Cancelled;
    }
    return To::Cancelled;
}

CheckAnswer::Arrow ArrowOf(solver::Move move) {
    switch (move) {
        case solver::Move::Left: return CheckAnswer::Arrow::Left;
        case solver::Move::Up: return CheckAnswer::Arrow::Up;
        case solver::Move::Right: return CheckAnswer::Arrow::Right;
        case solver::Move::Down: return CheckAnswer::Arrow::Down;
    }
    return CheckAnswer::Arrow::Up;
}

class SolverChecker : public LevelChecker {
  public:
    CheckAnswer Check(const level::Level& level, const std::atomic<bool>& cancel) override {
        solver::Options options;
        options.cancel = &cancel;
        options.shortest = true;
        options.maxPositions = kShortestSearchPositions;
        solver::Result result = solver::Solve(level, options);
        if (result.outcome == solver::Result::Outcome::BoundReached) {
            options = solver::Options{};
            options.cancel = &cancel;
            result = solver::Solve(level, options);
        }
        CheckAnswer answer;
        answer.outcome = OutcomeOf(result.outcome);
        for (const solver::Move move : result.moves) answer.moves.push_back(ArrowOf(move));
        answer.provedShortest = result.provedShortest;
        answer.badCharacter = result.badCharacter;
        return answer;
    }
};

}  // namespace

std::unique_ptr<LevelChecker> MakeSolverChecker() { return std::make_unique<SolverChecker>(); }

}  // namespace editor
