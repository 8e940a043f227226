// The hint: its answers on small boards, and hints followed move by move until the level is won.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "game/solver/hint.h"
#include "tests/game/solver/win_replay.h"
#include "tests/support/level_writer.h"

namespace {

using solver::Hint;
using Rows = std::vector<std::string>;

// A child who only ever does what the hint says needs no more moves than this on any level here.
constexpr int kMaxHintedMoves = 400;

std::vector<std::filesystem::path> Levels(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".bdt") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Asks for a hint, waits for the board to settle and does what it says, until it says to check;
// succeeds when the check then shows the right banner.
testing::AssertionResult HintsWin(session::Session& session, solver::Hinter& hinter) {
    const rules::GameState& state = session.state();
    for (int moves = 0; moves <= kMaxHintedMoves; ++moves) {
        const Hint hint = hinter.Next(state.snapshot(), state.word());
        rules::Settle(session.state());
        switch (hint) {
            case Hint::Check:
                solver_test::Send(session, "check");
                if (state.banner() == rules::Banner::Right) return testing::AssertionSuccess();
                return testing::AssertionFailure() << "wrong banner after " << moves << " moves";
            case Hint::None:
            case Hint::Unknown:
                return testing::AssertionFailure()
                       << "hint " << solver::HintName(hint) << " after " << moves << " moves";
            default:
                solver_test::Send(session, solver::HintName(hint));
                solver_test::Send(session, "release");
        }
        if (state.isDead()) return testing::AssertionFailure() << "crushed at move " << moves + 1;
    }
    return testing::AssertionFailure() << "no check after " << kMaxHintedMoves << " moves";
}

// From the start, and from a few moves into the solver's own win, with nothing remembered.
void ExpectHintsWin(const std::filesystem::path& file) {
    SCOPED_TRACE(file.filename().string());
    levelsim::CueLog cues;
    session::Session session(cues, file.parent_path());
    session.Start(file);
    solver::Hinter fromStart;
    EXPECT_TRUE(HintsWin(session, fromStart));

    const auto read = level::ReadLevel(file);
    ASSERT_TRUE(std::holds_alternative<level::Level>(read));
    const solver::Result win = solver::Solve(std::get<level::Level>(read));
    ASSERT_EQ(win.outcome, solver::Result::Outcome::Won);
    session.Start(file);
    rules::Settle(session.state());
    const std::size_t played = std::min<std::size_t>(3, win.moves.size() / 2);
    for (std::size_t i = 0; i < played; ++i) solver_test::Play(session, win.moves[i]);
    solver::Hinter fromWithin;
    EXPECT_TRUE(HintsWin(session, fromWithin)) << "after " << played << " moves of a win";
}

TEST(Hints, FollowedMoveByMoveWinEveryShippedLevel) {
    for (const auto& file : Levels(CONTENT_FOLDER)) ExpectHintsWin(file);
}

TEST(Hints, FollowedMoveByMoveWinEveryOpenSkyLevel) {
    for (const auto& file : Levels(OPEN_SKY_LEVELS)) ExpectHintsWin(file);
}

struct AnswerCase {
    const char* name;
    Rows rows;  // '.' is open sky, and so is every cell left out
    std::string word;
    std::vector<std::string> events;  // levelsim's, played before the hint is asked
    Hint hint;
    std::size_t maxPositions = solver::kHintPositions;
};

TEST(Hints, AnswerOnSmallBoards) {
    const AnswerCase cases[] = {
        {"the only way", solver_test::Pit(false), "AT", {}, Hint::Down},
        {"spelled already",
         {"M", "", "", "", "", "", "", "", "", "", "", "cat"},
         "CAT",
         {},
         Hint::Check},
        // The t falls past the c's row to stand after the a: the board does not spell the word
        // yet, but will by the time a child could ask for the check.
        {"spelled once the letters have fallen",
         {"M.t", "", "", "", "", "", "", "", "", "", "", "ca"},
         "cat",
         {},
         Hint::Check},
        {"no man", {"", "", "", "", "", "", "", "", "", "", "", "cat"}, "CAT", {}, Hint::None},
        {"letters not the word's", solver_test::Pit(false), "AX", {}, Hint::None},
        {"the bottom row never changes order",
         {"M", "", "", "", "", "", "", "", "", "", "", "ta"},
         "AT",
         {},
         Hint::None},
        // Stepping down lets the boulder fall into the cell he left, onto his head.
        {"crushed", solver_test::Pit(true), "AT", {"down", "release", "gravity"}, Hint::None},
        {"about to be crushed", solver_test::Pit(true), "AT", {"down", "release"}, Hint::None},
        {"budget reached", solver_test::Pit(false), "AT", {}, Hint::Unknown, 2},
        // The t can never move: the edge on its left, a boulder that cannot move below. The a in
        // the bottom row is read after it, for good; seen at once, within the smallest budget.
        {"a letter stuck out of order",
         {"M", "", "", "", "", "", "", "", "", "", "t", "B....a"},
         "AT",
         {},
         Hint::None,
         2},
    };
    testing_support::TempDir dir;
    for (const AnswerCase& c : cases) {
        testing_support::WriteLevel(dir / "level.bdt", c.rows, c.word);
        levelsim::CueLog cues;
        session::Session session(cues, dir.path());
        session.Start(dir / "level.bdt");
        for (const std::string& event : c.events) solver_test::Send(session, event);
        solver::Hinter hinter(c.maxPositions);
        EXPECT_EQ(hinter.Next(session.state().snapshot(), session.state().word()), c.hint)
            << c.name;
    }
}

// A child deep in a muddle hears how many moves to take back: to the nearest position a win is
// found from, not merely to the start.
TEST(Hints, FromTheHistoryOnADeadPosition) {
    testing_support::TempDir dir;
    levelsim::CueLog cues;
    session::Session session(cues, dir.path());
    using Snapshot = rules::GameState::Snapshot;
    const auto startOf = [&](const Rows& rows) {
        testing_support::WriteLevel(dir / "level.bdt", rows, "AT");
        session.Start(dir / "level.bdt");
        return session.state().snapshot();
    };
    const Snapshot winnable = startOf(solver_test::Pit(false));
    // The t stuck at the left edge on a boulder, read before the a for good.
    const Snapshot muddled = startOf({"M", "", "", "", "", "", "", "", "", "", "t", "B....a"});
    Snapshot crushed = winnable;
    crushed.isDead = true;
    struct Case {
        const char* name;
        std::vector<Snapshot> history;
        Snapshot position;
        solver::HintAnswer answer;
    };
    const Case cases[] = {
        {"crushed after a good move", {winnable}, crushed, {Hint::Undo, 1}},
        {"the nearest of two good positions",
         {winnable, winnable, muddled, muddled, muddled},
         muddled,
         {Hint::Undo, 4}},
        {"the start a long way back",
         [&] {
             std::vector<Snapshot> history(40, muddled);
             history.front() = winnable;
             return history;
         }(),
         crushed,
         {Hint::Undo, 40}},
        {"nothing to take back", {}, muddled, {Hint::None}},
        {"no good position behind", {muddled, muddled}, crushed, {Hint::None}},
    };
    for (const Case& c : cases) {
        solver::Hinter hinter;
        const solver::HintAnswer answer = hinter.Next(c.position, c.history, "AT");
        EXPECT_EQ(answer.hint, c.answer.hint) << c.name;
        EXPECT_EQ(answer.undoSteps, c.answer.undoSteps) << c.name;
    }
}

TEST(Hints, NamesAreLevelsimsWords) {
    const std::pair<Hint, const char*> names[] = {
        {Hint::Left, "left"}, {Hint::Up, "up"},           {Hint::Right, "right"},
        {Hint::Down, "down"}, {Hint::Check, "check"},     {Hint::Undo, "undo"},
        {Hint::None, "none"}, {Hint::Unknown, "unknown"},
    };
    for (const auto& [hint, name] : names) EXPECT_EQ(solver::HintName(hint), name);
}

}  // namespace
