// Level sources: what the parser refuses, and that a written level plays exactly as drawn.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "game/rules/board_text.h"
#include "game/rules/game_state.h"
#include "game/rules/headless.h"
#include "level/level.h"
#include "support/level_writer.h"
#include "tools/levelgen/level_source.h"

namespace {

using Rows = std::vector<std::string>;

// Twelve empty rows with the given rows replaced.
Rows Board(const std::vector<std::pair<int, std::string>>& changes, int rowCount = 12) {
    // Every row starts as 20 filler dots; a change replaces a whole row, so its text may be
    // shorter or longer than 20, and rowCount builds the 11- and 13-row cases.
    Rows rows(rowCount, std::string(20, '.'));
    for (const auto& [row, text] : changes) rows[row] = text;
    return rows;
}

std::string Text(const std::string& wordLine, const Rows& rows) {
    // A comment line leads every source, so the accepted case also shows that a leading # line is
    // skipped before the word line.
    std::string text = "# a designer's note\n" + wordLine + "\n";
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

std::variant<levelgen::LevelSource, std::string> Parse(const std::string& text) {
    std::istringstream in(text);
    // The result holds either the parsed source or a message string.
    return levelgen::ParseLevelSource(in);
}

struct BadSource {
    const char* what;
    std::string text;
};

class RefusedSource : public testing::TestWithParam<BadSource> {};

TEST_P(RefusedSource, GivesAMessage) {
    const auto parsed = Parse(GetParam().text);
    // A refusal must come back as the string alternative, and the message must not be empty.
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_FALSE(std::get<std::string>(parsed).empty());
}

// Each case is named after its what field, so a failure reads, for example, as two_men.
INSTANTIATE_TEST_SUITE_P(
    LevelSource, RefusedSource,
    testing::Values(BadSource{"no_man", Text("word CAT", Board({}))},
                    BadSource{"two_men", Text("word CAT", Board({{0, "M"}, {5, "..M"}}))},
                    BadSource{"lower_case_word", Text("word cat", Board({{0, "M"}}))},
                    BadSource{"digit_in_word", Text("word CAT1", Board({{0, "M"}}))},
                    BadSource{"empty_word", Text("word ", Board({{0, "M"}}))},
                    BadSource{"no_word_line", Text("", Board({{0, "M"}}))},
                    BadSource{"eleven_rows", Text("word CAT", Board({{0, "M"}}, 11))},
                    BadSource{"thirteen_rows", Text("word CAT", Board({{0, "M"}}, 13))},
                    BadSource{"unknown_cell", Text("word CAT", Board({{0, "M..#"}}))},
                    BadSource{"upper_case_letter", Text("word CAT", Board({{0, "M..C"}}))},
                    BadSource{"row_too_long",
                              Text("word CAT", Board({{0, "M" + std::string(20, '.')}}))}),
    [](const testing::TestParamInfo<BadSource>& info) { return std::string(info.param.what); });

TEST(WriteLevelFile, StoresTheRecordsAndLoadsAsDrawn) {
    // Row 3 stops after the man, as an editor that trims blanks would leave it: the rest is empty.
    const Rows source = Board({{2, "..c.a t-"}, {3, "BDP-....M"}, {11, "-------------------z"}});
    // drawn is what the board should show after loading: the space in row 2 reads as an empty
    // cell, and row 3 is padded to 20.
    Rows drawn = source;
    drawn[2] = "..c.a.t-............";
    drawn[3] = "BDP-....M...........";
    const auto parsed = Parse(Text("word CAT", source));
    ASSERT_TRUE(std::holds_alternative<levelgen::LevelSource>(parsed))
        << std::get<std::string>(parsed);

    testing_support::TempDir dir;
    const auto path = dir / "cat.bdt";
    // A longer file already there must not leave its tail behind.
    std::ofstream(path, std::ios::binary) << std::string(500, 'x');
    // Writing must replace the 500 bytes already there, not overwrite only their start.
    ASSERT_TRUE(levelgen::WriteLevelFile(std::get<levelgen::LevelSource>(parsed), path));

    const std::string bytes = testing_support::ReadBytes(path);
    // 304 bytes: 240 cells, 59 zeros, the length byte, a zero and the three letters.
    ASSERT_EQ(bytes.size(), 304u);
    EXPECT_EQ(bytes[299], '\3');
    EXPECT_EQ(bytes.substr(301), "CAT");
    EXPECT_EQ(bytes.substr(240, 59), std::string(59, '\0'));
    EXPECT_EQ(bytes[300], '\0');
    EXPECT_EQ(bytes[42], 'c');  // cell 43: row 2, column 2
    // The dot after the c must be stored as the level's empty code.
    EXPECT_EQ(bytes[43], level::kEmptyCode);

    rules::SilentCues silence;
    rules::GameState state(silence);
    // Reading the file back through the game's own loader shows it plays as drawn, not only that
    // its bytes match.
    auto read = level::ReadLevel(path);
    ASSERT_TRUE(std::holds_alternative<level::Level>(read));
    state.LoadLevel(std::get<level::Level>(read));
    std::string expected;
    for (const std::string& row : drawn) expected += row + "\n";
    EXPECT_EQ(rules::BoardText(state), expected);
    // The man is in row 3 at column 8 counted from zero, so his cell is 3 * 20 + 8 + 1 = 69,
    // counted from one like the records.
    EXPECT_EQ(state.manCell(), 69);
}

}  // namespace
