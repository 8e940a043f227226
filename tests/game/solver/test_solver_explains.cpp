// The letters a level lacks or has too many of, and the boards a win shows on its way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>

#include "game/rules/word.h"
#include "game/solver/letter_mismatch.h"
#include "game/solver/replay.h"
#include "game/solver/solver.h"

namespace {

using solver::Frame;
using solver::Move;

// Rows of twenty codes from the top; every other cell is grass.
level::Level LevelOf(const std::vector<std::string>& rows, const std::string& word) {
    level::Level level;
    level.codes.fill('-');
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            level.codes[row * level::kColumns + column] =
                static_cast<std::uint8_t>(rows[row][column]);
        }
    }
    level.word = word;
    return level;
}

std::string Row(const Frame& frame, int row) {
    return std::string(frame.codes.begin() + row * level::kColumns,
                       frame.codes.begin() + (row + 1) * level::kColumns);
}

TEST(CompareLetters, NamesTheLettersMissingAndTooMany) {
    const struct {
        const char* board;
        const char* word;
        const char* missing;
        const char* extra;
    } cases[] = {
        {"cat", "CAT", "", ""},     {"c-a-q", "CAT", "T", "Q"}, {"bok", "BOOK", "O", ""},
        {"tta", "AT", "", "T"},     {"x", "", "", "X"},         {"a", "A1 ", "", ""},
        {"", "ZEBRA", "ABERZ", ""}, {"cat", "cat", "", ""},
    };
    for (const auto& c : cases) {
        const solver::LetterMismatch mismatch = solver::CompareLetters(LevelOf({c.board}, c.word));
        EXPECT_EQ(mismatch.missing, c.missing) << c.board << " / " << c.word;
        EXPECT_EQ(mismatch.extra, c.extra) << c.board << " / " << c.word;
    }
}

TEST(Replay, ShowsEachKeyAndEveryTickThatMovesSomething) {
    // The man pushes the letter right; there it has nothing below it and falls two rows.
    const level::Level level = LevelOf({"--------------------", "Ma -----------------",
                                        "-- -----------------", "-- -----------------"},
                                       "A");
    const std::vector<Frame> frames = solver::Replay(level, {Move::Right});
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames[0].cause, Frame::Cause::Start);
    EXPECT_EQ(Row(frames[0], 1), "Ma -----------------");
    EXPECT_EQ(frames[1].cause, Frame::Cause::Key);
    EXPECT_EQ(Row(frames[1], 1), " Ma-----------------");
    for (std::size_t i = 2; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].cause, Frame::Cause::Tick);
        EXPECT_NE(frames[i].codes, frames[i - 1].codes);
    }
    EXPECT_EQ(Row(frames.back(), 1), " M -----------------");
    EXPECT_EQ(Row(frames.back(), 3), "--a-----------------");
}

TEST(Replay, ShowsTheLevelAsDrawnThenComingToRest) {
    const level::Level level =
        LevelOf({"-B------------------", "-  -----------------", "M-a"}, "A");
    const std::vector<Frame> frames = solver::Replay(level, {});
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(Row(frames[0], 0), "-B------------------");
    EXPECT_EQ(Row(frames.back(), 1), "-B -----------------");
}

TEST(Replay, TheWinsOfTheShippedLevelsEndSpelled) {
    std::vector<std::filesystem::path> levels{CONTENT_FOLDER "/level1.bdt"};
    for (const auto& entry : std::filesystem::directory_iterator(CONTENT_FOLDER "/levels")) {
        levels.push_back(entry.path());
    }
    for (const std::filesystem::path& path : levels) {
        SCOPED_TRACE(path.filename().string());
        const level::Level level = std::get<level::Level>(level::ReadLevel(path));
        const solver::Result win = solver::Solve(level);
        ASSERT_EQ(win.outcome, solver::Result::Outcome::Won);
        const std::vector<Frame> frames = solver::Replay(level, win.moves);
        EXPECT_EQ(std::count_if(frames.begin(), frames.end(),
                                [](const Frame& f) { return f.cause == Frame::Cause::Key; }),
                  static_cast<long>(win.moves.size()));
        std::string spelled;
        for (const std::uint8_t code : frames.back().codes) {
            if (code >= 'a' && code <= 'z') spelled.push_back(static_cast<char>(code));
        }
        EXPECT_EQ(spelled, rules::TargetWord(level.word));
    }
}

}  // namespace

TEST(Solve, NamesTheLettersThatNeverMoveWhenNoWayIsFound) {
    // D and O lie in the bottom corner under two boulders with a third beside them: the man can
    // never come near. X in the other corner has a boulder to its left: the man can stand on it
    // but never push it. G is free, so it is named in neither list.
    std::vector<std::string> rows(10, std::string(level::kColumns, ' '));
    rows.push_back("BB                  ");
    rows.push_back("doB M g           Bx");
    const solver::Result result =
        solver::Solve(LevelOf(rows, "GODX"), {.maxPositions = 50000, .shortest = true});
    ASSERT_EQ(result.outcome, solver::Result::Outcome::NoWin);
    EXPECT_EQ(result.unreachableLetters, "DO");
    EXPECT_EQ(result.immovableLetters, "X");
}

TEST(Solve, RefusesManyMenAndNotesAWordOfOneLetter) {
    EXPECT_EQ(solver::Solve(LevelOf({"M-M-cat"}, "CAT")).outcome, solver::Result::Outcome::ManyMen);
    const struct {
        const char* board;
        const char* word;
        bool oneLetter;
    } cases[] = {{"M-aaa", "AAA", true}, {"M-a", "A", false}, {"M-ab", "AB", false}};
    for (const auto& c : cases) {
        const solver::Result result = solver::Solve(LevelOf({c.board}, c.word));
        EXPECT_EQ(result.outcome, solver::Result::Outcome::Won) << c.word;
        EXPECT_EQ(result.oneLetterWord, c.oneLetter) << c.word;
    }
}
