// Walking to a cell pointed at: the arrow towards it, and where the walk stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/headless.h"
#include "game/session/walk.h"
#include "level/board.h"

namespace {

using rules::Key;
using rules::Picture;

// Cells run twenty to a row and start at 1, so row 2, column 5 is 46; the man's row holds 41 to
// 60, his column 6, 26, 66 up to 226, and 0 is on no row at all.
TEST(Walk, ArrowTowardsACellInTheMansRowOrColumnOnly) {
    const int man = level::CellIndex(2, 5);  // 46
    // arrow is what ArrowTowards must give for the target, for any distance along his row or
    // column, and beside is what IsBeside must give, true only for the four cells next to him.
    const struct {
        int target;
        std::optional<Key> arrow;
        bool beside;
    } cases[] = {
        {45, Key::Left, true},
        {47, Key::Right, true},
        {26, Key::Up, true},
        {66, Key::Down, true},
        {41, Key::Left, false},
        {60, Key::Right, false},
        {6, Key::Up, false},
        {226, Key::Down, false},
        {46, std::nullopt, false},
        {67, std::nullopt, false},
        {0, std::nullopt, false},
        // The next row's first cell follows the last of this row in numbering, not on the board.
        {61, std::nullopt, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(session::ArrowTowards(man, c.target), c.arrow) << c.target;
        EXPECT_EQ(session::IsBeside(man, c.target), c.beside) << c.target;
    }
    // 20 ends row 0 and 21 starts row 1, so numbers one apart need not be neighbours.
    EXPECT_FALSE(session::IsBeside(20, 21)) << "the last column has no right-hand neighbour";
}

TEST(Walk, StopsBeforeWhatTheManWouldDigOrPushAndWalksOverTheRest) {
    // board lists pictures set over a fresh state, whose other cells are empty ground, and endsAt
    // is the man's cell once the walk gives no more steps.
    struct Case {
        const char* what;
        int target;
        std::vector<std::pair<int, Picture>> board;
        int endsAt;
    };
    const Case cases[] = {
        {"empty ground to the end of the row", 60, {}, 60},
        {"a boulder in the way", 50, {{49, Picture::Boulder}}, 48},
        {"a letter in the way", 50, {{48, rules::LetterPicture(3)}}, 47},
        {"grass is not dug", 41, {{43, Picture::Grass}}, 44},
        {"grass right beside him: no step", 41, {{45, Picture::Grass}}, 46},
        {"over a diamond and a letter place",
         106,
         {{66, Picture::Diamond}, {86, Picture::Place}},
         106},
        {"a boulder above is never pushed", 6, {{26, Picture::Boulder}}, 46},
        {"a cell off his lines", 88, {}, 46},
    };
    for (const Case& c : cases) {
        rules::SilentCues cues;
        rules::GameState state(cues);
        state.SetManCell(46);
        state.SetPicture(46, Picture::ManStart);
        for (const auto& [cell, picture] : c.board) state.SetPicture(cell, picture);
        const session::Walk walk(c.target);
        int steps = 0;
        // Each step goes through KeyPressed as a player's key would, and the count stops a walk
        // that never ends after twenty steps.
        while (const std::optional<Key> step = walk.NextStep(state)) {
            state.KeyPressed(*step);
            ASSERT_LT(++steps, 20) << c.what;
        }
        EXPECT_EQ(state.manCell(), c.endsAt) << c.what;
        for (const auto& [cell, picture] : c.board) {
            // The man walks over diamonds and letter places, so only what should have blocked him
            // is checked.
            if (picture == Picture::Diamond || picture == Picture::Place) continue;
            EXPECT_EQ(state.picture(cell), picture) << c.what << ": nothing dug or pushed";
        }
    }
}

// The test asserts that one gravity tick kills the man from a boulder two rows up; after that even
// a plain walk along empty ground gives no step.
TEST(Walk, ACrushedManWalksNoFurther) {
    rules::SilentCues cues;
    rules::GameState state(cues);
    state.SetManCell(46);
    state.SetPicture(46, Picture::ManStart);
    state.SetPicture(6, Picture::Boulder);
    state.GravityTick();
    ASSERT_TRUE(state.isDead());
    EXPECT_EQ(session::Walk(50).NextStep(state), std::nullopt);
}

}  // namespace
