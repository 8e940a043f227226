// Cell numbering, tile codes and the level file's record access.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "level/board.h"
#include "level/level_file.h"
#include "level/tile.h"
#include "tests/support/level_writer.h"

namespace {

using level::LevelFile;
using level::Tile;
using testing_support::ReadBytes;
using testing_support::TempDir;

TEST(Board, NumbersCellsRowByRowWithEdgeSets) {
    EXPECT_EQ(level::CellIndex(0, 0), 1);
    EXPECT_EQ(level::CellIndex(0, 19), 20);
    EXPECT_EQ(level::CellIndex(11, 0), 221);
    EXPECT_EQ(level::CellIndex(11, 19), 240);
    int first = 0, last = 0, top = 0, bottom = 0;
    for (int c = 0; c <= 240; ++c) {
        first += level::InFirstColumn(c);
        last += level::InLastColumn(c);
        top += level::InTopRow(c);
        bottom += level::InBottomRow(c);
        if (c >= 1) {
            EXPECT_EQ(level::CellIndex(level::RowOf(c), level::ColumnOf(c)), c);
        }
    }
    EXPECT_EQ(std::make_tuple(first, last, top, bottom), std::make_tuple(12, 12, 20, 20));
    // 20 and 21 are neighbours in numbering only.
    EXPECT_TRUE(level::InLastColumn(20));
    EXPECT_TRUE(level::InFirstColumn(21));
    // Slot 0 belongs to no row or column.
    EXPECT_FALSE(level::InFirstColumn(0) || level::InTopRow(0) || level::InLastColumn(0));
}

TEST(TileCodes, MapExactlyWithCaseAndRoundTrip) {
    struct Case {
        char code;
        std::optional<Tile> tile;
    };
    const Case cases[] = {
        {'-', Tile::Grass},          {'B', Tile::Boulder},         {'M', Tile::Man},
        {'D', Tile::Diamond},        {'P', Tile::Place},           {'a', level::LetterTile(1)},
        {'b', level::LetterTile(2)}, {'z', level::LetterTile(26)}, {'X', std::nullopt},
        {' ', std::nullopt},         {'.', std::nullopt},          {'\0', std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(level::TileFromCode(static_cast<std::uint8_t>(c.code)), c.tile) << c.code;
        if (c.tile) {
            EXPECT_EQ(level::CodeOf(*c.tile), c.code);
        }
    }
    for (int k = 1; k <= 26; ++k) EXPECT_EQ(level::CodeOf(level::LetterTile(k)), 'a' + k - 1);
    EXPECT_EQ(level::TileFromCode(0xE9), std::nullopt);
}

TEST(LevelFile, WritesRecordsAtTheirOffsetsAndZeroFillsGaps) {
    TempDir dir;
    LevelFile file;
    ASSERT_TRUE(file.Open(dir / "cat.bdt", LevelFile::Access::ReadWriteCreate));
    for (int c = 1; c <= 240; ++c) ASSERT_TRUE(file.WriteRecord(c, '-'));
    ASSERT_TRUE(file.WriteRecord(300, 3));
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(file.WriteRecord(301 + i, "CAT"[i - 1]));
    EXPECT_EQ(file.ReadWord(), "CAT");
    file.Close();

    const std::string bytes = ReadBytes(dir / "cat.bdt");
    ASSERT_EQ(bytes.size(), 304u);
    EXPECT_EQ(bytes.substr(240, 59), std::string(59, '\0'));
    EXPECT_EQ(bytes[299], '\3');
    EXPECT_EQ(bytes[300], '\0');
    EXPECT_EQ(bytes.substr(301), "CAT");
}

TEST(LevelFile, RecordsPastTheEndOrWithoutAFileGiveNothing) {
    TempDir dir;
    LevelFile file;
    EXPECT_EQ(file.ReadRecord(1), std::nullopt);
    EXPECT_TRUE(file.ReadRecords(1, 240).empty());
    EXPECT_EQ(file.ReadWord(), "");
    EXPECT_FALSE(file.WriteRecord(1, '-'));

    ASSERT_TRUE(file.Open(dir / "new.bdt", LevelFile::Access::ReadWriteCreate));
    EXPECT_TRUE(std::filesystem::exists(dir / "new.bdt"));
    EXPECT_EQ(file.ReadRecord(1), std::nullopt);
    EXPECT_EQ(file.ReadWord(), "");
    // A word length that promises more letters than the file holds gives only those present.
    file.WriteRecord(300, 5);
    file.WriteRecord(302, 'O');
    file.WriteRecord(303, 'K');
    EXPECT_EQ(file.ReadWord(), "OK");
    EXPECT_EQ(file.ReadRecords(302, 240), (std::vector<std::uint8_t>{'O', 'K'}));
    EXPECT_EQ(file.ReadRecords(301, 2), (std::vector<std::uint8_t>{'\0', 'O'}));
    EXPECT_TRUE(file.ReadRecords(0, 2).empty());
    // Lengths are unsigned bytes: 200 is not a negative count.
    file.WriteRecord(300, 200);
    EXPECT_EQ(file.ReadWord(), "OK");
}

TEST(LevelFile, ReadOnlyNeverCreatesNorWrites) {
    TempDir dir;
    LevelFile file;
    EXPECT_FALSE(file.Open(dir / "missing.bdt", LevelFile::Access::ReadOnly));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.bdt"));

    testing_support::WriteLevel(dir / "l.bdt", {"M"}, "GO");
    ASSERT_TRUE(file.Open(dir / "l.bdt", LevelFile::Access::ReadOnly));
    EXPECT_FALSE(file.WriteRecord(1, 'B'));
    EXPECT_EQ(file.ReadRecord(1), 'M');
}

TEST(LevelFile, AFolderOrAFailedOpenLeavesNoFileOpen) {
    TempDir dir;
    LevelFile file;
    testing_support::WriteLevel(dir / "l.bdt", {"M"}, "GO");
    ASSERT_TRUE(file.Open(dir / "l.bdt", LevelFile::Access::ReadOnly));
    EXPECT_FALSE(file.Open(dir.path(), LevelFile::Access::ReadWriteCreate));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Open(dir / "no-such-folder" / "x.bdt", LevelFile::Access::ReadWriteCreate));
}

TEST(LevelFile, AReaderSeesWhatAnotherHandleJustWrote) {
    TempDir dir;
    testing_support::WriteLevel(dir / "shared.bdt", {}, "CAT");
    LevelFile reader, writer;
    ASSERT_TRUE(reader.Open(dir / "shared.bdt", LevelFile::Access::ReadOnly));
    EXPECT_EQ(reader.ReadWord(), "CAT");
    ASSERT_TRUE(writer.Open(dir / "shared.bdt", LevelFile::Access::ReadWriteCreate));
    writer.WriteRecord(300, 3);
    for (int i = 1; i <= 3; ++i) writer.WriteRecord(301 + i, "DOG"[i - 1]);
    EXPECT_EQ(reader.ReadWord(), "DOG");
}

}  // namespace
