// The rules on a game state of their own, scenario by scenario: a small level, a few events, the
// board and state they leave.
//
// Board rows use levelsim's characters; in the level rows a '.' is no tile code, so that cell
// starts Empty. Rows not given are all Empty before and after.
#include <gtest/gtest.h>

#include <random>

#include "game/rules/board_text.h"
#include "game/rules/settle.h"
#include "tests/game/rules/scenario.h"

namespace {

using rules_test::PadRows;
using rules_test::PlayRules;
using rules_test::RunScenarios;
using rules_test::State;

// Each scenario keeps its level, word, events and outcome on two lines, as a table row.
// clang-format off
TEST(Movement, Scenarios) {
    // RunScenarios plays every table twice, once with ticks always run and once with ticks skipped
    // at rest, and both runs must match. Cell numbers in State count from 1 along rows of 20. In
    // the first case the man in the last column of the top row is at cell 20. In the push case
    // "....MB.." he starts at cell 5 and ends at cell 6.
    RunScenarios(PlayRules, {
        {"right at the last column only turns the picture; the cell keeps M",
         {"...................M"}, "", {"right"},
         {"...................M"}, State(20, 0, '>', "", "none")},
        {"push a boulder into an Empty cell",
         {"....MB.."}, "", {"right"},
         {".....)B."}, State(6, 0, ')', "", "none")},
        {"a push blocked by grass shows the push picture and moves nothing",
         {".................MB-"}, "", {"right"},
         {".................)B-"}, State(18, 0, ')', "", "none")},
        {"a boulder in the last column cannot be pushed",
         {"..................MB"}, "", {"right"},
         {"..................)B"}, State(19, 0, ')', "", "none")},
        {"push a letter left, then release stands the man",
         {".cM"}, "", {"left", "release"},
         {"cN."}, State(2, 0, 'N', "", "none")},
        {"digging grass plays the step cue; a diamond beeps",
         {"M-D"}, "", {"right", "right"},
         {"..>"}, State(3, 0, '>', "", "none", "cue: step async\nbeep\n")},
        {"down is blocked by a letter, up by a boulder",
         {"..........B", "..........M", "..........a"}, "", {"down", "up"},
         {"..........B", "..........M", "..........a"}, State(31, 0, 'M', "", "none")},
        {"down at the bottom row and up at the top row do nothing",
         {"..............M", "", "", "", "", "", "", "", "", "", "", "....M"}, "", {"down"},
         {"..............M", "", "", "", "", "", "", "", "", "", "", "....M"},
         State(225, 0, 'M', "", "none")},
        {"vertical moves keep the man's picture and walk over places",
         {"M", "P", "-"}, "", {"right", "left", "down", "down"},
         {"", "", "<"}, State(41, 0, '<', "", "none", "cue: step async\n")},
        {"a non-arrow key redraws the man and hides the banner",
         {"M"}, "X", {"check", "key:65"},
         {"M"}, State(1, 0, 'M', "X", "none")},
        {"without a man an arrow moves nobody and grows no man",
         {"-B"}, "", {"right", "left", "down"},
         {"-B"}, State(0, 0, 'M', "", "none")},
        {"several men: the last one is the man",
         {"M.M"}, "", {"down"},
         {"M", "..M"}, State(23, 0, 'M', "", "none")},
    });
}
// clang-format on

// clang-format off
TEST(Gravity, Scenarios) {
    // In the crush cases the man's cell 45 is row three, column five: 2 * 20 + 5.
    RunScenarios(PlayRules, {
        {"a boulder falls the whole column in one tick, one cue per row",
         {"....B"}, "", {"gravity"},
         {"", "", "", "", "", "", "", "", "", "", "", "....B"},
         State(0, 0, 'M', "", "none", [] {
             std::string cues;
             // Eleven cues, because the boulder passes from row one to row twelve, one row at a
             // time, within the single tick.
             for (int i = 0; i < 11; ++i) cues += "cue: boulder async\n";
             return cues;
         }())},
        {"a falling boulder crushes the man above grass",
         {"....B", "", "....M", "....-"}, "", {"gravity", "right", "release"},
         {"", "", "....B", "....-"},
         State(45, 1, 'M', "", "none", "cue: boulder async\ncue: crush sync\n")},
        {"the boulder crushes and falls on through the man's cell",
         {"....D", "", "....M", "", "....-"}, "", {"gravity"},
         {"", "", "", "....D", "....-"},
         State(45, 1, 'M', "", "none",
               "cue: diamond async\ncue: crush sync\ncue: diamond async\n")},
        {"a boulder resting on the man stays; stepping aside lets it fall",
         {"....B", "....M", "....-"}, "", {"gravity", "right", "release", "gravity"},
         {"", "....BN", "....-"}, State(26, 0, 'N', "", "none", "cue: boulder async\n")},
        {"stepping down under a boulder is fatal on the next tick",
         {"....B", "....M", "....-", "....-"}, "", {"down", "gravity"},
         {"", "", "....B", "....-"},
         State(45, 1, 'M', "", "none", "cue: step async\ncue: boulder async\ncue: crush sync\n")},
        {"a boulder on a boulder on grass rolls right",
         {"....B", "....B", "....-"}, "", {"gravity"},
         {"", "....BB", "....-"}, State(0, 0, 'M', "", "none", "cue: boulder async\n")},
        {"of two stacked boulders over a gap only the lower falls this tick",
         {"....B", "....B", "", "....-"}, "", {"gravity"},
         {"....B", "", "....B", "....-"}, State(0, 0, 'M', "", "none", "cue: boulder async\n")},
        {"diamonds roll off boulders to the left when the right is closed",
         {"....D-", "....B", "....-"}, "", {"gravity"},
         {".....-", "...DB", "....-"}, State(0, 0, 'M', "", "none", "cue: diamond async\n")},
        {"20 never rolls right into 41",
         {"..................-B", "...................B", "...................-"}, "", {"gravity"},
         {"..................-B", "...................B", "...................-"},
         State(0, 0, 'M', "", "none")},
        {"21 never rolls left into 40",
         {"", "B-", "B", "-"}, "", {"gravity"},
         {"", "B-", "B", "-"}, State(0, 0, 'M', "", "none")},
        {"a man showing an old picture is no man: the boulder rests on him",
         {"..................-B", "", "...................M", "...................-"}, "",
         {"right", "gravity"},
         {"..................-.", "...................B", "...................M",
          "...................-"},
         State(60, 0, '>', "", "none", "cue: boulder async\n")},
        {"keys do nothing while dead; the man brought back walks again",
         {"....B", "", "....M", "....-"}, "", {"gravity", "left", "release", "revive", "left"},
         {"", "", "...<", "....-"},
         State(44, 0, '<', "", "none", "cue: boulder async\ncue: crush sync\n")},
    });
}
// clang-format on

// clang-format off
TEST(Letters, Scenarios) {
    // Each tick moves the falling letter with the lowest cell index. The first tick moves a, from
    // cell 3 down to cell 23. The second moves b, whose cell 4 is now the lowest. The third moves
    // a again, from 23 to 43, which leaves a one row below b.
    RunScenarios(PlayRules, {
        {"one letter per tick, the lowest index first",
         {"..ab"}, "", {"letters", "letters", "letters"},
         {"", "...b", "..a"}, State(0, 0, 'M', "", "none",
                                         "cue: letter async\ncue: letter async\ncue: letter async\n")},
        {"letters rest on the man, grass and places, and never leave the bottom row",
         {"a.b.c", "M.-.P", "", "", "", "", "", "", "", "", "", "z"}, "", {"letters", "gravity"},
         {"a.b.c", "M.-.P", "", "", "", "", "", "", "", "", "", "z"},
         State(21, 0, 'M', "", "none")},
    });
}
// clang-format on

// clang-format off
TEST(Spelling, Scenarios) {
    // The letters are read row by row, left to right, and compared with the word, which is given
    // in capitals. "ca" on row three and "t" on row five give CAT. In the digit case '4' is no
    // tile code, so its cell starts Empty and the word can never be matched.
    RunScenarios(PlayRules, {
        {"letters read row by row spell the word",
         {"", "", ".........ca", "", ".........t"}, "CAT", {"check"},
         {"", "", ".........ca", "", ".........t"},
         State(0, 0, 'M', "CAT", "right", "cue: diamond async\n")},
        {"the same letters in another order fail",
         {"", "", ".....t...ca"}, "CAT", {"check"},
         {"", "", ".....t...ca"}, State(0, 0, 'M', "CAT", "wrong")},
        {"an extra letter anywhere fails", {"cat", "", "", "", "", "", "", "", "", "", "", "s"},
         "CAT", {"check"}, {"cat", "", "", "", "", "", "", "", "", "", "", "s"},
         State(0, 0, 'M', "CAT", "wrong")},
        {"an empty word with no letters succeeds", {"M"}, "", {"check"},
         {"M"}, State(1, 0, 'M', "", "right", "cue: diamond async\n")},
        {"a word with a digit can never be matched", {"c4t"}, "C4T", {"check"},
         {"c.t"}, State(0, 0, 'M', "C4T", "wrong")},
    });
}
// clang-format on

TEST(Loading, WordBytesAreLatin1AndLengthsUnsigned) {
    // The word is 200 bytes of 0xE9. Its length is above the range of a signed byte, and every
    // byte must still appear in the caption.
    const std::string word(200, '\xE9');
    const rules_test::Outcome outcome = PlayRules({"M"}, word, {});
    std::string shown;
    // Each 0xE9 byte is shown as the two-byte UTF-8 é.
    for (int i = 0; i < 200; ++i) shown += "é";
    EXPECT_EQ(outcome.state, State(1, 0, 'M', shown, "none"));
}

// The second level is loaded over a first one that has been played, so any cell the load does not
// set would still show the old board.
TEST(Loading, ALevelReplacesEveryCellOfTheOneBefore) {
    rules_test::RulesGame game({"M--bb", "---"}, "CAT");
    game.Send({"right", "release"});
    // Blanks, zeros and codes of no tile are open sky: nothing of the first level shows through.
    game.state.LoadLevel(rules_test::LevelOf({std::string(".B \0X", 5), "a"}, "AB"));
    // The new level has no man, so these arrows move nobody. The man picture stays at 'N', left by
    // the first level's release, and the only cue is the first level's dig through grass.
    game.Send({"right", "left", "down"});
    const rules_test::Outcome outcome = game.Result();
    EXPECT_EQ(outcome.rows, PadRows({".B", "a"}));
    // No man in the new level: nobody walks out of the cell where the old man stood.
    EXPECT_EQ(outcome.state, State(0, 0, 'N', "AB", "none", "cue: step async\n"));
}

// The man picture turned right on the first level carries over: the second level's man at cell 21
// is drawn as '>' rather than 'M'.
TEST(Loading, ALoadedManShowsTheCurrentManPicture) {
    rules_test::RulesGame game({"M"}, "");
    game.Send({"right"});
    game.state.LoadLevel(rules_test::LevelOf({"", "M"}, ""));
    const rules_test::Outcome outcome = game.Result();
    EXPECT_EQ(outcome.rows, PadRows({"", ">"}));
    EXPECT_EQ(outcome.state, State(21, 0, '>', "", "none"));
}

}  // namespace

namespace {

// Mostly grass with room here and there, so tiles fall, roll, crush and drop letters, and the
// board also comes to rest between the man's digs.
void FillRandomly(rules::GameState& state, std::mt19937& random) {
    using rules::Picture;
    // Grass takes four of the nine entries, so about 44% of cells start as grass. Only one letter
    // kind is used.
    const Picture kinds[] = {Picture::Empty,   Picture::Grass, Picture::Grass,
                             Picture::Grass,   Picture::Grass, Picture::Boulder,
                             Picture::Diamond, Picture::Place, rules::LetterPicture(1)};
    // Cells are numbered from 1 to kCellCount here, as the man cell is below.
    for (int c = 1; c <= level::kCellCount; ++c) {
        state.SetPicture(c, kinds[random() % std::size(kinds)]);
    }
    const int man = 1 + static_cast<int>(random() % level::kCellCount);
    // The man's cell is set through a snapshot. Restore comes before SetPicture, because restoring
    // the snapshot would otherwise put back the board it was taken from, which has no man on it.
    rules::GameState::Snapshot placed = state.snapshot();
    placed.manCell = man;
    state.Restore(placed);
    state.SetPicture(man, state.currentManPicture());
}

}  // namespace

// Drives a state that always ticks and a state that skips ticks whenever TickWouldChange says they
// would do nothing, then compares the two after every step.
TEST(SleepingTimers, SkippingTicksAtRestNeverChangesPlay) {
    using Event = void (*)(rules::GameState&);
    // The ticks must stay at indices 5 to 7 to match pick >= 5 below. LetterTick is listed twice
    // so that it is drawn twice as often as any other event.
    const Event events[] = {
        [](rules::GameState& s) { s.KeyPressed(rules::Key::Left); },
        [](rules::GameState& s) { s.KeyPressed(rules::Key::Right); },
        [](rules::GameState& s) { s.KeyPressed(rules::Key::Up); },
        [](rules::GameState& s) { s.KeyPressed(rules::Key::Down); },
        [](rules::GameState& s) { s.KeyReleased(); },
        [](rules::GameState& s) { s.GravityTick(); },
        [](rules::GameState& s) { s.LetterTick(); },
        [](rules::GameState& s) { s.LetterTick(); },
    };
    // A fixed seed makes a reported board and step number replay the same way.
    std::mt19937 random(35);
    int skipped = 0;
    for (int board = 0; board < 200; ++board) {
        levelsim::CueLog alwaysCues, sleepingCues;
        rules::GameState always(alwaysCues), sleeping(sleepingCues);
        FillRandomly(always, random);
        // The sleeping state starts as a copy of the other. Filling it again would draw new
        // numbers and give a different board.
        sleeping.Restore(always.snapshot());
        for (int step = 0; step < 200; ++step) {
            const std::size_t pick = random() % std::size(events);
            const bool tick = pick >= 5;
            events[pick](always);
            // The question is put to the sleeping state before its tick, and the tick is skipped
            // only when the answer is false.
            if (tick && !rules::TickWouldChange(sleeping)) {
                ++skipped;
            } else {
                events[pick](sleeping);
            }
            // Both the snapshot and the cue log must match, so a skipped tick may neither change
            // the board nor play a cue.
            ASSERT_EQ(always.snapshot(), sleeping.snapshot())
                << "board " << board << " step " << step;
            ASSERT_EQ(alwaysCues.lines, sleepingCues.lines)
                << "board " << board << " step " << step;
        }
    }
    // The comparison means something only if the boards really come to rest.
    EXPECT_GT(skipped, 1000);
}
