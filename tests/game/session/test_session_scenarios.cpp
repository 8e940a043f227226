// The session's part of play, scenario by scenario: choosing levels, taking moves back and hints,
// each on a small level played from its file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/game/rules/scenario.h"

namespace {

using rules_test::PadRows;
using rules_test::PlaySession;
using rules_test::RunScenarios;
using rules_test::State;

// clang-format off
TEST(Choosing, Scenarios) {
    RunScenarios(PlaySession, {
        {"keys do nothing while dead; choosing a level brings the man back",
         {"....B", "", "....M", "....-"}, "", {"gravity", "left", "release", "cancel", "left"},
         {"", "", "...<", "....-"},
         State(44, 0, '<', "", "none", "cue: boulder async\ncue: crush sync\n")},
        {"after a cancelled dialog the check uses the word on show", {"cat"}, "CAT",
         {"cancel", "check"}, {"cat"}, State(0, 0, 'M', "CAT", "right", "cue: diamond async\n")},
    });
}
// clang-format on

// clang-format off
TEST(Undo, Scenarios) {
    RunScenarios(PlaySession, {
        {"a push is taken back: boulder, man, picture; no cue plays",
         {"....MB.."}, "", {"right", "release", "undo"},
         {"....MB.."}, State(5, 0, 'M', "", "none")},
        {"two moves back, one at a time, then nothing more to take back",
         {"M--"}, "", {"right", "release", "right", "undo", "undo", "undo"},
         {"M--"}, State(1, 0, 'M', "", "none", "cue: step async\ncue: step async\n")},
        {"a press against a boulder that cannot move is no move: the step before goes",
         {"M-B-"}, "", {"right", "release", "right", "undo"},
         {"M-B-"}, State(1, 0, 'M', "", "none", "cue: step async\n")},
        {"a boulder still falling is back in the air",
         {"....B", "....M", "....-"}, "", {"gravity", "right", "gravity", "undo"},
         {"....B", "....M", "....-"}, State(25, 0, 'M', "", "none", "cue: boulder async\n")},
        {"the crushing move is taken back and the man lives",
         {"....B", "....M", "....-", "....-"}, "", {"down", "gravity", "undo", "right"},
         {"....B", ".....>", "....-", "....-"},
         State(26, 0, '>', "", "none", "cue: step async\ncue: boulder async\ncue: crush sync\n")},
        {"undo hides the banner",
         {"Mcat"}, "CAT", {"check", "down", "undo"},
         {"Mcat"}, State(1, 0, 'M', "CAT", "none", "cue: diamond async\n")},
        {"a cancelled choice keeps what can be taken back",
         {"M-"}, "", {"right", "cancel", "undo"},
         {"M-"}, State(1, 0, 'M', "", "none", "cue: step async\n")},
    });
}
// clang-format on

// The man walled in at the top left must dig down and push the t under the a.
const std::vector<std::string> kPit = {".", "MBB", "---", ".t", ".-", "", "", "", "", "", "", ".a"};

// clang-format off
TEST(Hint, Scenarios) {
    RunScenarios(PlaySession, {
        {"the only way on is down; the hint line goes among the cues",
         kPit, "AT", {"hint", "down"},
         {".", ".BB", "M--", ".t", ".-", "", "", "", "", "", "", ".a"},
         State(41, 0, 'M', "AT", "none", "hint: down\ncue: step async\n")},
        {"a board that spells the word points at the check",
         {"M", "at"}, "AT", {"hint"},
         {"M", "at"}, State(1, 0, 'M', "AT", "none", "hint: check\n")},
        {"letters that are not the word's give no way on",
         kPit, "AX", {"hint"},
         kPit, State(21, 0, 'M', "AX", "none", "hint: none\n")},
        {"a crushed man is sent back to the last move that still wins",
         {"....B", "....M", "....-", "....-"}, "", {"down", "gravity", "hint"},
         {"", "", "....B", "....-"},
         State(45, 1, 'M', "", "none",
               "cue: step async\ncue: boulder async\ncue: crush sync\nhint: undo 1\n")},
    });
}
// clang-format on

TEST(Choosing, RecordsBetweenTheTilesAndTheWordAreIgnored) {
    testing_support::TempDir dir;
    testing_support::WriteLevel(dir / "a.bdt", {"M-B"}, "GO");
    std::string bytes = testing_support::ReadBytes(dir / "a.bdt");
    for (int offset = 240; offset <= 300; ++offset) {
        if (offset != 299) bytes[offset] = 'B';
    }
    std::ofstream(dir / "b.bdt", std::ios::binary) << bytes;
    const rules_test::Outcome a = PlaySession({"M-B"}, "GO", {"open:" + (dir / "a.bdt").string()});
    const rules_test::Outcome b = PlaySession({"M-B"}, "GO", {"open:" + (dir / "b.bdt").string()});
    EXPECT_EQ(a.rows, b.rows);
    EXPECT_EQ(a.state, b.state);
}

TEST(Choosing, AFailedOpenKeepsTheLevelInPlay) {
    // A word ending in B must not turn into a board of boulders when the next open fails, and the
    // check still asks for the word of the level on show.
    const rules_test::Outcome outcome =
        PlaySession({"M-"}, "JOB", {"open:/no/such/level.bdt", "check"});
    EXPECT_EQ(outcome.rows, PadRows({"M-"}));
    EXPECT_EQ(outcome.state, State(1, 0, 'M', "JOB", "wrong"));
}

}  // namespace
