// Cell numbering, tile codes and the level file's record access.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "level/board.h"
#include "level/level.h"
#include "level/tile.h"
#include "level/word.h"
#include "tests/support/level_writer.h"

namespace {

using level::Level;
using level::ReadProblem;
using level::Tile;
using testing_support::ReadBytes;
using testing_support::TempDir;

TEST(Board, NumbersCellsRowByRowWithEdgeSets) {
    // Cells are numbered from 1 row by row, 20 to a row: the index is row × 20 + column + 1, so
    // row 11, column 0 gives 221, and 240 is the last cell.
    EXPECT_EQ(level::CellIndex(0, 0), 1);
    EXPECT_EQ(level::CellIndex(0, 19), 20);
    EXPECT_EQ(level::CellIndex(11, 0), 221);
    EXPECT_EQ(level::CellIndex(11, 19), 240);
    int first = 0, last = 0, top = 0, bottom = 0;
    // Counting over slots 0 to 240 gives 12 cells in each side column and 20 in each of the top
    // and bottom rows. From 1 up, RowOf and ColumnOf invert CellIndex.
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
    // Codes are case-sensitive. Only lowercase a to z map to letter tiles 1 to 26, so uppercase
    // 'X' is no tile, and neither are space, '.', NUL or a high byte such as 0xE9.
    const Case cases[] = {
        {'-', Tile::Grass},          {'B', Tile::Boulder},         {'M', Tile::Man},
        {'D', Tile::Diamond},        {'P', Tile::Place},           {'a', level::LetterTile(1)},
        {'b', level::LetterTile(2)}, {'z', level::LetterTile(26)}, {'X', std::nullopt},
        {' ', std::nullopt},         {'.', std::nullopt},          {'\0', std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(level::TileFromCode(static_cast<std::uint8_t>(c.code)), c.tile) << c.code;
        if (c.tile) {
            // For every code that maps to a tile, CodeOf gives the same code back.
            EXPECT_EQ(level::CodeOf(*c.tile), c.code);
        }
    }
    for (int k = 1; k <= 26; ++k) EXPECT_EQ(level::CodeOf(level::LetterTile(k)), 'a' + k - 1);
    EXPECT_EQ(level::TileFromCode(0xE9), std::nullopt);
}

Level Sample(const std::string& word) {
    Level sample;
    sample.codes.fill('-');
    sample.codes[0] = 'M';
    // A space is not a tile code, yet the equality check at 445 expects it to come back unchanged.
    // The code bytes are written and read as they are.
    sample.codes[239] = ' ';
    sample.word = word;
    return sample;
}

// The word of the level the file holds; the read must succeed.
std::string WordIn(const std::filesystem::path& path) {
    return std::get<Level>(level::ReadLevel(path)).word;
}

TEST(Words, OnlyAToZChangeCaseAndCarryANumber) {
    const struct {
        char c;
        char lower;
        char upper;
        int number;
    } cases[] = {
        {'a', 'a', 'A', 1}, {'Z', 'z', 'Z', 26},   {'m', 'm', 'M', 13},
        {'@', '@', '@', 0}, {'[', '[', '[', 0},    {'`', '`', '`', 0},
        {'{', '{', '{', 0}, {'\0', '\0', '\0', 0}, {'\xC1', '\xC1', '\xC1', 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(level::LowerLetter(c.c), c.lower) << int(c.c);
        EXPECT_EQ(level::UpperLetter(c.c), c.upper) << int(c.c);
        EXPECT_EQ(level::LetterNumberOf(c.c), c.number) << int(c.c);
    }
    for (int k = 1; k <= level::kLetterCount; ++k) {
        EXPECT_EQ(level::LetterNumberOf(level::LowerLetterOf(k)), k);
        EXPECT_EQ(level::UpperLetterOf(k), level::UpperLetter(level::LowerLetterOf(k)));
    }
    // Lowered and Uppered change only ASCII letters and leave the byte 0xC1 or 0xE1 untouched.
    EXPECT_EQ(level::Lowered("Fox-\xC1Z"), "fox-\xC1z");
    EXPECT_EQ(level::Uppered("fox-\xE1z"), "FOX-\xE1Z");
}

TEST(LevelFile, StoresTheRecordsAtTheirOffsetsAndReadsThemBack) {
    TempDir dir;
    ASSERT_FALSE(level::WriteLevel(dir / "cat.bdt", Sample("CAT")));
    const std::string bytes = ReadBytes(dir / "cat.bdt");
    // The file layout is: bytes 0–239 hold the tile codes, 240–298 are zero, 299 holds the word's
    // length, 300 is zero, and the word starts at 301. So 301 + 3 = 304.
    ASSERT_EQ(bytes.size(), 304u);
    EXPECT_EQ(bytes.substr(0, 2), "M-");
    EXPECT_EQ(bytes[239], ' ');
    EXPECT_EQ(bytes.substr(240, 59), std::string(59, '\0'));
    EXPECT_EQ(bytes[299], '\3');
    EXPECT_EQ(bytes[300], '\0');
    EXPECT_EQ(bytes.substr(301), "CAT");

    // The tests' own encoder writes the same bytes, and both read back as the level.
    testing_support::WriteLevel(dir / "ours.bdt", {"M" + std::string(19, '-')}, "CAT");
    const auto read = level::ReadLevel(dir / "ours.bdt");
    ASSERT_TRUE(std::holds_alternative<Level>(read));
    EXPECT_EQ(std::get<Level>(read).word, "CAT");
    EXPECT_EQ(std::get<Level>(level::ReadLevel(dir / "cat.bdt")), Sample("CAT"));
    EXPECT_EQ(WordIn(dir / "cat.bdt"), "CAT");
    // Lengths are unsigned bytes: 200 letters are 200, not a negative count.
    ASSERT_FALSE(level::WriteLevel(dir / "long.bdt", Sample(std::string(200, 'A'))));
    EXPECT_EQ(WordIn(dir / "long.bdt").size(), 200u);
}

TEST(LevelFile, RefusesWhatCannotBeALevelWithoutBlocking) {
    TempDir dir;
    const auto bytes = [&](const std::string& name, std::string content) {
        std::ofstream(dir / name, std::ios::binary) << content;
        return dir / name;
    };
    // This file is 300 bytes long, but its length byte claims 3 word bytes starting at 301, beyond
    // the end of the file.
    std::string wordPastEnd(300, '-');
    wordPastEnd[299] = 3;
    // The largest valid file: length byte 255, and 301 + 255 = 556 bytes. One byte more (557) is
    // WrongSize, and so is 299.
    std::string longest(556, '-');
    longest[299] = static_cast<char>(255);
    // If ReadLevel opened the pipe for a blocking read with no writer, this test would hang.
    ASSERT_EQ(mkfifo((dir / "pipe.bdt").c_str(), 0600), 0);

    const struct {
        std::filesystem::path path;
        std::optional<ReadProblem> problem;
    } cases[] = {
        {dir / "missing.bdt", ReadProblem::CannotOpen},
        {dir.path(), ReadProblem::NotAFile},
        {dir / "pipe.bdt", ReadProblem::NotAFile},
        {bytes("empty.bdt", ""), ReadProblem::WrongSize},
        {bytes("short.bdt", std::string(299, '-')), ReadProblem::WrongSize},
        {bytes("big.bdt", std::string(557, '-')), ReadProblem::WrongSize},
        {bytes("cut.bdt", wordPastEnd), ReadProblem::WordPastTheEnd},
        {bytes("no-word.bdt", std::string(299, '-') + '\0'), std::nullopt},
        {bytes("longest.bdt", longest), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto read = level::ReadLevel(c.path);
        const auto* problem = std::get_if<ReadProblem>(&read);
        EXPECT_EQ(problem ? std::optional(*problem) : std::nullopt, c.problem) << c.path;
    }
    // A failed read does not create the file it was asked for.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.bdt"));
}

TEST(LevelFile, AFailedSaveLeavesTheOldFileWhole) {
    TempDir dir;
    ASSERT_FALSE(level::WriteLevel(dir / "l.bdt", Sample("OLD")));
    const std::string before = ReadBytes(dir / "l.bdt");

    // A disk that fills up after 100 bytes: the write fails half-way through.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tight = saved;
    tight.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::error_code error = level::WriteLevel(dir / "l.bdt", Sample("NEWER"));
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_TRUE(error);
    EXPECT_EQ(ReadBytes(dir / "l.bdt"), before);
    // Only l.bdt is left: the temporary written beside it was removed when the save failed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "the temporary file is left behind";
    // An empty word ends the file at its length record.
    ASSERT_FALSE(level::WriteLevel(dir / "empty.bdt", Sample("")));
    // With a word the file is 301 bytes plus its length. With none it stops after the length byte,
    // at 300.
    EXPECT_EQ(ReadBytes(dir / "empty.bdt").size(), 300u);
    EXPECT_TRUE(level::WriteLevel(dir / "no-such-folder" / "x.bdt", Sample("X")));
    // Never replaces what is not a level's regular file, such as a pipe or a device.
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    EXPECT_TRUE(level::WriteLevel(dir / "pipe", Sample("X")));
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe"));
    EXPECT_TRUE(level::WriteLevel(dir.path(), Sample("X")));
    // 256 letters cannot fit in the one-byte length, so the save is refused and the old file stays
    // as it was.
    EXPECT_TRUE(level::WriteLevel(dir / "l.bdt", Sample(std::string(256, 'A'))));
    EXPECT_EQ(ReadBytes(dir / "l.bdt"), before);
}

TEST(LevelFile, AReplacedFileKeepsItsPermissionsAndLinksAndIsSeenByTheNextRead) {
    TempDir dir;
    std::filesystem::create_symlink("shared.bdt", dir / "link.bdt");
    testing_support::WriteLevel(dir / "shared.bdt", {}, "CAT");
    std::filesystem::permissions(dir / "shared.bdt", std::filesystem::perms(0640));
    EXPECT_EQ(WordIn(dir / "shared.bdt"), "CAT");
    // Replacing the file keeps its 0640 mode. Saving through the link at 528 replaces the file it
    // points to and leaves the link in place.
    ASSERT_FALSE(level::WriteLevel(dir / "shared.bdt", Sample("DOG")));
    EXPECT_EQ(WordIn(dir / "shared.bdt"), "DOG");
    EXPECT_EQ(std::filesystem::status(dir / "shared.bdt").permissions(),
              std::filesystem::perms(0640));
    ASSERT_FALSE(level::WriteLevel(dir / "link.bdt", Sample("EMU")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.bdt"));
    EXPECT_EQ(WordIn(dir / "shared.bdt"), "EMU");
}

TEST(LevelFile, ASaveRemovesTheLeftoversOfKilledSavesOfItsName) {
    TempDir dir;
    // A process that has ended, and one that is running: this test.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string dead = std::to_string(gone);
    const std::string alive = std::to_string(getpid());
    const struct {
        std::string name;
        bool kept;
    } files[] = {
        {".l.bdt." + dead + ".a1B2c3", false},    {".l.bdt." + dead + ".zzzzzz", false},
        {".l.bdt." + alive + ".a1B2c3", true},  // a save under way
        {".other.bdt." + dead + ".a1B2c3", true}, {".l.bdt.x" + dead + ".a1B2c3", true},
        {".l.bdt." + dead + ".short", true},      {"l.bdt." + dead + ".a1B2c3", true},
    };
    for (const auto& file : files) std::ofstream(dir / file.name) << "half a level";

    ASSERT_FALSE(level::WriteLevel(dir / "l.bdt", Sample("NEW")));
    for (const auto& file : files) {
        EXPECT_EQ(std::filesystem::exists(dir / file.name), file.kept) << file.name;
    }
    EXPECT_EQ(WordIn(dir / "l.bdt"), "NEW");
}

}  // namespace
