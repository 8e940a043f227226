// The solver: plain reasons, both searches, cancelling, and wins that replay through the rules.
#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "tests/game/solver/win_replay.h"
#include "tests/support/level_writer.h"

namespace {

using Outcome = solver::Result::Outcome;
using solver::Move;
using Rows = std::vector<std::string>;

// Exercises solver::Solve in both modes: default Options for the fast search, and shortest set for
// breadth-first, which also reports provedShortest. SolverTest writes rows to one file and reads
// it back, so ReplaysAsWin can check a Won result against that same path. Cases cover outcomes
// decided before any search, the position bound, a cancel flag raised from another thread, and the
// content folder's levels with their known shortest lengths.
solver::Options Fast() { return {}; }
solver::Options Shortest() {
    solver::Options options;
    options.shortest = true;
    return options;
}

// Turns a failed read into an exception carrying the path, so a test aborts instead of solving a
// default level.
level::Level Read(const std::filesystem::path& path) {
    auto read = level::ReadLevel(path);
    if (!std::holds_alternative<level::Level>(read)) throw std::runtime_error(path.string());
    return std::get<level::Level>(read);
}

// A level written from rows, kept as a file so that a win can be replayed from it.
class SolverTest : public testing::Test {
  protected:
    // Every call overwrites the same level.bdt, so a replay after Solve reads the board last
    // written.
    std::filesystem::path Write(const Rows& rows, const std::string& word) {
        testing_support::WriteLevel(dir_ / "level.bdt", rows, word);
        return dir_ / "level.bdt";
    }
    // Goes through the file, not an in-memory Level, so the board solved is exactly the one
    // ReadLevel produces and a replay reads.
    solver::Result Solve(const Rows& rows, const std::string& word, solver::Options options) {
        return solver::Solve(Read(Write(rows, word)), options);
    }

    testing_support::TempDir dir_;
};

// The only way out of the pit is down through grass; down, down, right pushes the t beside the a,
// so breadth-first must find those three moves and mark them proved.
TEST_F(SolverTest, BreadthFirstFindsTheShortestWay) {
    const auto result = Solve(solver_test::Pit(false), "AT", Shortest());
    ASSERT_EQ(result.outcome, Outcome::Won);
    EXPECT_EQ(result.moves, (std::vector<Move>{Move::Down, Move::Down, Move::Right}));
    EXPECT_TRUE(result.provedShortest);
}

// The fast search claims no shortest length, so its moves are checked only by replaying them
// through the game's rules.
TEST_F(SolverTest, FastSearchWinReplaysButIsNotCalledShortest) {
    const auto result = Solve(solver_test::Pit(false), "AT", Fast());
    ASSERT_EQ(result.outcome, Outcome::Won);
    EXPECT_FALSE(result.provedShortest);
    EXPECT_TRUE(solver_test::ReplaysAsWin(dir_ / "level.bdt", result.moves));
}

TEST_F(SolverTest, NeverWalksOutFromUnderABoulder) {
    // Stepping down lets the boulder fall into the cell he left, onto his head.
    EXPECT_EQ(Solve(solver_test::Pit(true), "AT", Shortest()).outcome, Outcome::NoWin);
    EXPECT_EQ(Solve(solver_test::Pit(true), "AT", Fast()).outcome, Outcome::NoWin);
}

// The word needs a then t, but the bottom row reads t then a, and both searches must end in NoWin.
TEST_F(SolverTest, LettersInTheBottomRowNeverChangePlaces) {
    const Rows rows{"M", "", "", "", "", "", "", "", "", "", "", "ta"};
    EXPECT_EQ(Solve(rows, "AT", Shortest()).outcome, Outcome::NoWin);
    EXPECT_EQ(Solve(rows, "AT", Fast()).outcome, Outcome::NoWin);
}

TEST_F(SolverTest, ALetterFallingIntoTheBottomRowCanStillJoinItsWord) {
    // The bottom row reads "ab" now, with the word's first a; the a waiting above must drop in
    // after the b. Equal letters are interchangeable, so the fast search must not give up here.
    const Rows rows{"M", "", "", "", "", "", "", "", "", "", "...a", "ab.-"};
    for (const solver::Options& options : {Fast(), Shortest()}) {
        const auto result = Solve(rows, "ABA", options);
        ASSERT_EQ(result.outcome, Outcome::Won) << "shortest " << options.shortest;
        EXPECT_TRUE(solver_test::ReplaysAsWin(dir_ / "level.bdt", result.moves));
    }
}

TEST_F(SolverTest, LevelAlreadySpelledNeedsNoMove) {
    // The check lowers the stored word's case.
    const auto result = Solve({"M", "", "", "", "", "", "", "", "", "", "", "cat"}, "cAt", Fast());
    // Nothing to do: zero moves, and an empty path counts as proved shortest even in the fast
    // mode.
    ASSERT_EQ(result.outcome, Outcome::Won);
    EXPECT_TRUE(result.moves.empty());
    EXPECT_TRUE(result.provedShortest);
}

// Two positions are too few for the three-move pit, so both modes stop with BoundReached, and the
// fast search reports exactly the two it was allowed.
TEST_F(SolverTest, GivesUpAtTheBound) {
    solver::Options options = Shortest();
    options.maxPositions = 2;
    EXPECT_EQ(Solve(solver_test::Pit(false), "AT", options).outcome, Outcome::BoundReached);
    options.shortest = false;
    const auto result = Solve(solver_test::Pit(false), "AT", options);
    EXPECT_EQ(result.outcome, Outcome::BoundReached);
    EXPECT_EQ(result.positions, 2u);
}

TEST_F(SolverTest, ManCrushedBeforeTheFirstMove) {
    // The boulder drops through the empty cell into the one above the man as the timers start.
    const auto result = Solve({"B", "", "M", "-", "", "", "", "", "", "", "", "at"}, "AT", Fast());
    EXPECT_EQ(result.outcome, Outcome::CrushedAtStart);
}

// badCharacter stays 0 unless the word holds a character that no letter tile can show.
struct PlainCase {
    const char* name;
    Rows rows;
    std::string word;
    Outcome outcome;
    unsigned char badCharacter = 0;
};

// Both modes must give each outcome with positions 0, showing it came before any search. In the
// second case the word holds a digit on a board with no man, yet NoMan is expected with
// badCharacter 0, so the missing man is reported first. Against the board's c, t and a, any letter
// too many, missing, swapped or doubled yields WrongLetters.
TEST_F(SolverTest, PlainReasonsNeedNoSearch) {
    const Rows cat{"M", "", "", "", "", "", "", "", "", "", "", "c.t.a"};
    const PlainCase cases[] = {
        {"no man", {"", "", "", "", "", "", "", "", "", "", "", "c.t.a"}, "CAT", Outcome::NoMan},
        {"no man comes first",
         {"", "", "", "", "", "", "", "", "", "", "", "c.t.a"},
         "C4T",
         Outcome::NoMan},
        {"digit", cat, "C4T", Outcome::ImpossibleLetter, '4'},
        {"blank", cat, "CA T", Outcome::ImpossibleLetter, ' '},
        {"Latin-1 letter", cat, "C\xC1T", Outcome::ImpossibleLetter, 0xC1},
        {"a letter too many",
         {"M", "", "", "", "", "", "", "", "", "", "", "c.t.a.x"},
         "CAT",
         Outcome::WrongLetters},
        {"a letter missing", cat, "CART", Outcome::WrongLetters},
        {"one letter for another", cat, "COT", Outcome::WrongLetters},
        {"a letter twice, once on the board", cat, "CATT", Outcome::WrongLetters},
    };
    for (const PlainCase& c : cases) {
        for (const solver::Options& options : {Fast(), Shortest()}) {
            const auto result = Solve(c.rows, c.word, options);
            EXPECT_EQ(result.outcome, c.outcome) << c.name;
            EXPECT_EQ(result.badCharacter, c.badCharacter) << c.name;
            EXPECT_EQ(result.positions, 0u) << c.name;
        }
    }
}

// The flag is already true when Solve starts, so even the pit that is otherwise won must give
// Cancelled.
TEST_F(SolverTest, CancelledBeforeTheSearch) {
    const std::atomic<bool> cancel{true};
    for (solver::Options options : {Fast(), Shortest()}) {
        options.cancel = &cancel;
        EXPECT_EQ(Solve(solver_test::Pit(false), "AT", options).outcome, Outcome::Cancelled);
    }
}

TEST_F(SolverTest, CancelledWhileSearching) {
    // All grass and letters that can never change places: breadth-first would dig for ever, so
    // only the flag can end this search.
    Rows rows(11, std::string(20, '-'));
    rows[0][0] = 'M';
    rows.push_back("ta------------------");
    const level::Level level = Read(Write(rows, "AT"));
    std::atomic<bool> cancel{false};
    solver::Options options = Shortest();
    // With an unlimited bound, the flag is the only thing that ends the search; without it the
    // test would hang.
    options.maxPositions = std::numeric_limits<std::size_t>::max();
    options.cancel = &cancel;
    solver::Result result;
    // The lambda captures result by reference; join comes before the check, so the thread's write
    // is complete when result is read.
    std::thread search([&] { result = solver::Solve(level, options); });
    cancel = true;
    search.join();
    EXPECT_EQ(result.outcome, Outcome::Cancelled);
}

// These are the words ReplaysAsWin hands to levelsim::ParseEvent as key events.
TEST(MoveNames, AreTheLevelsimKeys) {
    EXPECT_EQ(solver::MoveName(Move::Left), "left");
    EXPECT_EQ(solver::MoveName(Move::Up), "up");
    EXPECT_EQ(solver::MoveName(Move::Right), "right");
    EXPECT_EQ(solver::MoveName(Move::Down), "down");
}

// Shortest wins found by the breadth-first search levelcheck used before the fast search came.
struct Shipped {
    const char* file;
    // The fast search may take more moves than this but never fewer; breadth-first must match it
    // exactly.
    std::size_t shortest;
};
constexpr Shipped kShipped[] = {
    {"level1.bdt", 1},           {"levels/02-dog.bdt", 3},
    {"levels/03-sun.bdt", 4},    {"levels/04-hat.bdt", 13},
    {"levels/05-fish.bdt", 18},  {"levels/06-frog.bdt", 11},
    {"levels/07-duck.bdt", 21},  {"levels/08-apple.bdt", 14},
    {"levels/09-house.bdt", 16}, {"levels/10-banana.bdt", 17},
};

// Each fast win is bounded below by the table's length and must replay.
TEST(ShippedLevels, FastSearchWinsEachWithMovesThatReplay) {
    for (const Shipped& shipped : kShipped) {
        const std::filesystem::path path = std::filesystem::path(CONTENT_FOLDER) / shipped.file;
        const auto result = solver::Solve(Read(path), Fast());
        ASSERT_EQ(result.outcome, Outcome::Won) << shipped.file;
        EXPECT_GE(result.moves.size(), shipped.shortest) << shipped.file;
        EXPECT_TRUE(solver_test::ReplaysAsWin(path, result.moves)) << shipped.file;
    }
}

TEST(ShippedLevels, BreadthFirstKeepsTheShortestLengths) {
    for (const Shipped& shipped : kShipped) {
        const std::filesystem::path path = std::filesystem::path(CONTENT_FOLDER) / shipped.file;
        const auto result = solver::Solve(Read(path), Shortest());
        ASSERT_EQ(result.outcome, Outcome::Won) << shipped.file;
        EXPECT_TRUE(result.provedShortest);
        EXPECT_EQ(result.moves.size(), shipped.shortest) << shipped.file;
        EXPECT_TRUE(solver_test::ReplaysAsWin(path, result.moves)) << shipped.file;
    }
}

// Painted on all grass; breadth-first gives up on each of these at 200,000 positions.
TEST(TeacherLevels, FastSearchWinsWithMovesThatReplay) {
    for (const char* file : {"teacher-02.bdt", "teacher-10.bdt", "teacher-13.bdt", "teacher-16.bdt",
                             "teacher-18.bdt"}) {
        const std::filesystem::path path = std::filesystem::path(TEACHER_LEVELS) / file;
        const auto result = solver::Solve(Read(path), Fast());
        ASSERT_EQ(result.outcome, Outcome::Won) << file;
        EXPECT_TRUE(solver_test::ReplaysAsWin(path, result.moves)) << file;
    }
}

}  // namespace
