// One level for one word: its shortest win, played as a child plays it, ends on the word side by
// side in one row after the pushes its difficulty asks for; a seed names a level.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/packmaker/level_maker.h"
#include "game/rules/board_text.h"
#include "level/level.h"
#include "support/level_writer.h"
#include "tests/game/solver/win_replay.h"

namespace {

using packmaker::Difficulty;

// The letters on show, read row by row, and whether they stand side by side in one row.
struct Letters {
    std::string word;
    bool together = false;
};

Letters LettersOf(const rules::GameState& state) {
    Letters letters;
    int firstCell = 0;
    int lastCell = 0;
    for (int cell = 1; cell <= level::kCellCount; ++cell) {
        const char c = rules::PictureChar(state.picture(cell));
        if (c < 'a' || c > 'z') continue;
        if (firstCell == 0) firstCell = cell;
        lastCell = cell;
        letters.word.push_back(c);
    }
    letters.together = firstCell != 0 && level::RowOf(firstCell) == level::RowOf(lastCell) &&
                       lastCell - firstCell + 1 == static_cast<int>(letters.word.size());
    return letters;
}

std::string Lower(std::string word) {
    for (char& c : word) c = static_cast<char>(c - 'A' + 'a');
    return word;
}

struct Played {
    Letters start;
    Letters end;
    std::string endBoard;
    int pushes = 0;
    bool crushed = false;
    bool right = false;  // the check shows the right banner
};

// The level written as a file and its moves played through the game's session, each key released
// and the board left to settle, then the check.
Played Play(const level::Level& made, const std::vector<solver::Move>& moves) {
    testing_support::TempDir dir;
    const std::filesystem::path file = dir / "level.bdt";
    EXPECT_FALSE(level::WriteLevel(file, made));
    levelsim::CueLog cues;
    session::Session session(cues, dir.path());
    session.Start(file);
    const rules::GameState& state = session.state();
    rules::Settle(session.state());
    Played played;
    played.start = LettersOf(state);
    for (const solver::Move move : moves) {
        const int man = state.manCell();
        const int sideways = move == solver::Move::Left ? -1 : move == solver::Move::Right ? 1 : 0;
        const bool letterBeside = sideways != 0 && rules::IsLetter(state.picture(man + sideways));
        solver_test::Play(session, move);
        if (state.isDead()) {
            played.crushed = true;
            return played;
        }
        if (letterBeside && state.manCell() == man + sideways) ++played.pushes;
    }
    played.end = LettersOf(state);
    played.endBoard = rules::BoardText(state);
    solver_test::Send(session, "check");
    played.right = state.banner() == rules::Banner::Right;
    return played;
}

// Double letters, Q and Z, the shortest and the longest words a list may hold.
const char* const kWords[] = {"OX", "BOOK", "QUIZ", "ELEPHANT", "GRANDMOTHERS"};

TEST(MakeLevel, TheShortestWinEndsOnTheWordTogetherAfterTheDifficultysPushes) {
    for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        const packmaker::MoveBand band = packmaker::BandOf(difficulty);
        for (const char* word : kWords) {
            SCOPED_TRACE(std::string(word) + " at difficulty " +
                         std::to_string(static_cast<int>(difficulty)));
            const std::optional<packmaker::MadeLevel> made =
                packmaker::MakeLevel(word, difficulty, 3);
            ASSERT_TRUE(made.has_value());
            EXPECT_EQ(made->level.word, word);
            const solver::Result win = solver::Solve(made->level, {.shortest = true});
            ASSERT_EQ(win.outcome, solver::Result::Outcome::Won);
            EXPECT_EQ(static_cast<int>(win.moves.size()), made->moves);
            EXPECT_GE(made->moves, band.fewest);
            EXPECT_LE(made->moves, band.most);

            const Played played = Play(made->level, win.moves);
            ASSERT_FALSE(played.crushed);
            EXPECT_TRUE(played.right);
            EXPECT_EQ(played.end.word, Lower(word));
            EXPECT_TRUE(played.end.together) << played.endBoard;
            EXPECT_FALSE(played.start.together) << "the letters start apart";
            EXPECT_NE(played.start.word, Lower(word)) << "and out of order";
            EXPECT_GE(played.pushes, band.pushes);
            EXPECT_EQ(played.pushes, made->pushes);
        }
    }
}

TEST(MakeLevel, TheSameSeedGivesTheSameBytesAndAnotherSeedAnotherBoard) {
    for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Hard}) {
        SCOPED_TRACE(static_cast<int>(difficulty));
        const auto first = packmaker::MakeLevel("FROG", difficulty, 11);
        const auto again = packmaker::MakeLevel("FROG", difficulty, 11);
        const auto other = packmaker::MakeLevel("FROG", difficulty, 12);
        ASSERT_TRUE(first && again && other);
        EXPECT_EQ(level::Encode(first->level), level::Encode(again->level));
        EXPECT_NE(first->level.codes, other->level.codes);
    }
}

// Any order of one letter repeated spells the word, so no push can be asked for: the letters
// start, and end, together.
TEST(MakeLevel, AWordOfOneLetterRepeatedStandsTogetherFromTheStart) {
    const auto made = packmaker::MakeLevel("ZZZ", Difficulty::Hard, 1);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->moves, 0);
    const Played played = Play(made->level, {});
    EXPECT_TRUE(played.right);
    EXPECT_TRUE(played.end.together);
}

TEST(MakeLevel, ACancelGivesNoLevel) {
    const std::atomic<bool> cancel{true};
    EXPECT_FALSE(packmaker::MakeLevel("CAT", Difficulty::Hard, 1, &cancel).has_value());
}

}  // namespace
