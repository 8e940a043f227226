// The record on disk: what goes in comes out, oldest first; several writers at once and a writer
// killed halfway lose nothing; a damaged file is moved aside, never lost; the CSV scripts read.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/store/csv.h"
#include "game/store/store.h"
#include "tests/support/level_writer.h"

namespace {

namespace fs = std::filesystem;
using store::Result;
using store::Store;
using store::Try;

// Builds a try whose seconds (42), moves (17) and undos (2) are fixed, so later tests can compare
// whole rows and predict sums. The level path is made from the word: "CAT" gives a path ending in
// "CAT.bdt".
Try ATry(std::string time, std::string word, Result result = Result::Won, int hints = 0,
         int wrongChecks = 0) {
    Try attempt;
    attempt.time = std::move(time);
    attempt.pack = "游戏自带的关卡";
    attempt.level = "/usr/games/plinkard/levels/" + word + ".bdt";
    attempt.word = std::move(word);
    attempt.result = result;
    attempt.seconds = 42;
    attempt.moves = 17;
    attempt.undos = 2;
    attempt.hints = hints;
    attempt.wrongChecks = wrongChecks;
    return attempt;
}

// Uses EXPECT rather than ASSERT because ASSERT cannot be used in a function that returns a value.
// The store handed back may be null, so callers assert on it before they use it.
std::unique_ptr<Store> OpenOrFail(const fs::path& file) {
    Store::Opened opened = Store::Open(file);
    EXPECT_EQ(opened.problem, "");
    return std::move(opened.store);
}

class StoreTest : public testing::Test {
  protected:
    // The test never creates the "data" folder, so the first Open must succeed without it.
    fs::path File() const { return dir_ / "data" / "record.db"; }
    testing_support::TempDir dir_;
};

TEST_F(StoreTest, KeepsTriesWinsAndChildrenAcrossOpenings) {
    {
        // This block closes the first store before the second opening, so everything checked
        // afterwards was read back from disk. A fresh store already has one child, with id
        // kFirstChild.
        std::unique_ptr<Store> record = OpenOrFail(File());
        ASSERT_TRUE(record);
        ASSERT_EQ(record->Children().size(), 1u);
        EXPECT_EQ(record->Children()[0].name, "宝宝");
        EXPECT_EQ(record->Children()[0].id, store::kFirstChild);
        // Added out of order: the table reads oldest first.
        ASSERT_TRUE(record->Add(ATry("2026-12-02T10:00:00", "DOG", Result::Left)));
        ASSERT_TRUE(record->Add(ATry("2026-12-01T09:30:00", "CAT"), store::Win{"/a/cat.bdt", "1"}));
        ASSERT_TRUE(record->Add(ATry("2026-12-02T10:05:00", "DOG"), store::Win{"/a/dog.bdt", "2"}));
        // Won again after its level changed: one win, with the new fingerprint.
        ASSERT_TRUE(record->Add(ATry("2026-12-03T08:00:00", "CAT", Result::Won, 1),
                                store::Win{"/a/cat.bdt", "3"}));
        // An unknown name gives a result that tests false, not an error.
        EXPECT_FALSE(record->ChildNamed("Nobody"));
    }
    std::unique_ptr<Store> record = OpenOrFail(File());
    ASSERT_TRUE(record);
    const auto wins = record->Wins(store::kFirstChild);
    ASSERT_TRUE(wins);
    // There is one win per level path. Cat's fingerprint is "3" because the later win replaced the
    // "1" it had from the first win.
    EXPECT_EQ(*wins, (std::vector<store::Win>{{"/a/cat.bdt", "3"}, {"/a/dog.bdt", "2"}}));
    // A child id with no wins gives an empty list, not a failure.
    EXPECT_EQ(record->Wins(2)->size(), 0u);
    const auto rows = record->Tries(record->ChildNamed("宝宝")->id);
    ASSERT_TRUE(rows);
    // Four rows: the DOG try that was left counts as a try even though it brought no win.
    ASSERT_EQ(rows->size(), 4u);
    EXPECT_EQ((*rows)[0].child, "宝宝");
    EXPECT_EQ((*rows)[0].attempt.time, "2026-12-01T09:30:00");
    EXPECT_EQ((*rows)[1].attempt.result, Result::Left);
    // ATry leaves child unset, so the test fills in the id the store gave it and then compares
    // every field of the stored try.
    Try expected = ATry("2026-12-02T10:05:00", "DOG");
    expected.child = store::kFirstChild;
    EXPECT_EQ((*rows)[2].attempt, expected);
}

TEST_F(StoreTest, SummarisesWordsAndDays) {
    std::unique_ptr<Store> record = OpenOrFail(File());
    ASSERT_TRUE(record);
    for (const Try& attempt : {
             ATry("2026-11-20T10:00:00", "OWL"),                     // before the first day
             ATry("2026-12-01T09:00:00", "CAT", Result::Won, 0, 0),  // learned
             ATry("2026-12-01T09:10:00", "DOG", Result::Restarted),  // practised
             ATry("2026-12-01T09:20:00", "DOG", Result::Won, 2, 1),  // needed help
             ATry("2026-12-03T09:00:00", "SUN", Result::Won, 0, 3),  // needed help
             ATry("2026-12-03T09:10:00", "SUN", Result::Won),        // then learned
         }) {
        ASSERT_TRUE(record->Add(attempt));
    }
    // The first-day argument limits only the days. Words cover all time and come sorted by word,
    // so OWL is included and the order is CAT, DOG, OWL, SUN, with DOG at index 1 and SUN at index
    // 3.
    const auto summary = record->Summarise(store::kFirstChild, "2026-12-01");
    ASSERT_TRUE(summary);
    ASSERT_EQ(summary->words.size(), 4u);
    const store::WordRecord& dog = summary->words[1];
    EXPECT_EQ(dog.word, "DOG");
    // DOG has two tries, a restart and a win. It has no clean win because its only win used 2
    // hints and 1 wrong check.
    EXPECT_EQ(std::tie(dog.tries, dog.wins, dog.cleanWins, dog.hints, dog.wrongChecks),
              std::make_tuple(2, 1, 0, 2, 1));
    const store::WordRecord& sun = summary->words[3];
    // SUN won twice. Only the second win used neither hints nor wrong checks, so cleanWins is 1.
    // The wrong checks add up to 3.
    EXPECT_EQ(std::tie(sun.tries, sun.wins, sun.cleanWins, sun.hints, sun.wrongChecks),
              std::make_tuple(2, 2, 1, 0, 3));
    ASSERT_EQ(summary->days.size(), 2u);
    EXPECT_EQ(summary->days[0].date, "2026-12-01");
    // Three tries fall on that day, the restart included, at 42 seconds each: 126.
    EXPECT_EQ(summary->days[0].seconds, 3 * 42);
    EXPECT_EQ(summary->days[1].date, "2026-12-03");
}

// Two game windows ending their levels at the same moment: every try of both is kept.
TEST_F(StoreTest, TwoProcessesWritingAtOnceLoseNothing) {
    // The database is created before forking, so both children open an existing file instead of
    // racing to create it.
    ASSERT_TRUE(OpenOrFail(File()));
    constexpr int kEach = 150;
    std::vector<pid_t> writers;
    for (int w = 0; w < 2; ++w) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // The child exits with _exit, so the gtest state it copied from the parent runs no
        // teardown or atexit handlers. The exit code is 0 only if all 150 adds returned true. If
        // Open fails, the loop never runs and kept stays below kEach.
        if (pid == 0) {
            Store::Opened opened = Store::Open(File());
            int kept = 0;
            for (int i = 0; opened.store && i < kEach; ++i) {
                // Each writer and index gives a distinct word and level path, so every win is for
                // its own level and the totals can reach 300.
                const std::string word = "W" + std::to_string(w) + "N" + std::to_string(i);
                kept += opened.store->Add(ATry("2026-12-01T09:00:00", word),
                                          store::Win{"/" + word, "f"});
            }
            _exit(kept == kEach ? 0 : 1);
        }
        writers.push_back(pid);
    }
    for (const pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
    }
    std::unique_ptr<Store> record = OpenOrFail(File());
    // 2 × 150 = 300 tries and 300 wins: no add was lost while the other process held the database.
    EXPECT_EQ(record->Tries()->size(), 2u * kEach);
    EXPECT_EQ(record->Wins(store::kFirstChild)->size(), 2u * kEach);
}

// A window killed in the middle of writing: the store opens whole, with whole tries only.
TEST_F(StoreTest, AKilledWriterLeavesTheStoreWhole) {
    ASSERT_TRUE(OpenOrFail(File()));
    // The pipe lets the child report that it has finished 21 adds (i from 0 to 20), so the kill
    // lands while it is still adding. The (void)! only silences the unused-result warning.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        Store::Opened opened = Store::Open(File());
        // The loop runs until the child is killed. _exit(1) is reached only if Open failed.
        for (int i = 0; opened.store; ++i) {
            opened.store->Add(ATry("2026-12-01T09:00:00", "WORD" + std::to_string(i)),
                              store::Win{"/level" + std::to_string(i), "f"});
            if (i == 20) (void)!write(ready[1], "x", 1);
        }
        _exit(1);
    }
    char byte;
    // This blocks until the child has signalled. That is why at least 21 tries must survive, and
    // the count is checked against 20.
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(ready[0]);
    close(ready[1]);

    Store::Opened opened = Store::Open(File());
    ASSERT_TRUE(opened.store) << opened.problem;
    EXPECT_FALSE(opened.movedAside);
    const auto rows = opened.store->Tries();
    ASSERT_TRUE(rows);
    EXPECT_GT(rows->size(), 20u);
    // Each try came with its win, in one transaction: never one without the other.
    EXPECT_EQ(opened.store->Wins(store::kFirstChild)->size(), rows->size());
    // Every row has the moves value that ATry sets, so no row was stored half written.
    for (const store::TryRow& row : *rows) EXPECT_EQ(row.attempt.moves, 17);
}

TEST_F(StoreTest, ADamagedOrUnreadableFileIsMovedAsideAndAFreshOneStarted) {
    // The lambdas capture nothing, so each one converts to the plain function pointer stored in
    // spoil.
    const struct {
        const char* name;
        void (*spoil)(const fs::path& file);
    } cases[] = {
        {"not a database",
         [](const fs::path& file) { std::ofstream(file) << "these are not the tables you want"; }},
        {"cut short",
         [](const fs::path& file) {
             {
                 std::unique_ptr<Store> record = Store::Open(file).store;
                 // The many rows make the file grow well beyond its first page before it is cut to
                 // half its size.
                 for (int i = 0; i < 300; ++i) record->Add(ATry("2026-12-01T09:00:00", "CAT"));
             }
             fs::resize_file(file, fs::file_size(file) / 2);
         }},
        {"scribbled over",
         [](const fs::path& file) {
             { Store::Open(file).store->Add(ATry("2026-12-01T09:00:00", "CAT")); }
             // Overwrites the first 100 bytes, which is the size of an SQLite file header, with
             // one repeated byte.
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             bytes.seekp(0);
             bytes << std::string(100, '\x5a');
         }},
        {"a folder in its place", [](const fs::path& file) { fs::create_directory(file); }},
        // Opened as a database, a pipe would hang the game for good.
        {"a pipe in its place",
         [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        // An empty file a link points to would be made a database of.
        {"a link to another file",
         [](const fs::path& file) {
             // Creates an empty file and points record.db at it. The check at 237 then requires
             // that the target stays empty and is not made into a database.
             std::ofstream(file.parent_path() / "notes.txt");
             fs::create_symlink("notes.txt", file);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = dir_ / c.name;
        fs::create_directories(folder);
        const fs::path file = folder / "record.db";
        c.spoil(file);
        // The spoiled bytes are kept only for a regular file, so the moved-aside copy can be
        // compared byte for byte. The folder and pipe cases give an empty string and skip that
        // check, as does the link, whose target is empty.
        const std::string before =
            fs::is_regular_file(file) ? testing_support::ReadBytes(file) : "";

        // 2026-12-14 10:20:30 UTC; the name is in local time, so only the date is checked.
        Store::Opened opened = Store::Open(file, 1797243630);
        ASSERT_TRUE(opened.store) << opened.problem;
        ASSERT_TRUE(opened.movedAside) << opened.problem;
        EXPECT_NE(opened.problem, "");
        EXPECT_EQ(opened.movedAside->parent_path(), folder);
        // Matching only up to the tens digit of the day lets a time-zone shift of one day either
        // way still pass.
        EXPECT_NE(opened.movedAside->filename().string().find("record-damaged-2026-12-1"),
                  std::string::npos)
            << *opened.movedAside;
        EXPECT_EQ(opened.movedAside->extension(), ".db");
        if (!before.empty()) {
            EXPECT_EQ(testing_support::ReadBytes(*opened.movedAside), before);
        }
        if (fs::exists(folder / "notes.txt")) {
            EXPECT_EQ(fs::file_size(folder / "notes.txt"), 0u);
        }
        // The fresh one works, and the next opening finds nothing wrong with it.
        EXPECT_TRUE(opened.store->Add(ATry("2026-12-14T10:00:00", "NEW")));
        // Closes the store, so the next Open reads only what was written to disk.
        opened.store.reset();
        Store::Opened again = Store::Open(file, 1797243630);
        ASSERT_TRUE(again.store);
        EXPECT_FALSE(again.movedAside);
        // Exactly one try: the fresh store started empty, and nothing was carried over from the
        // spoiled file.
        EXPECT_EQ(again.store->Tries()->size(), 1u);
    }
}

TEST_F(StoreTest, ALaterVersionsDatabaseIsLeftAlone) {
    ASSERT_TRUE(OpenOrFail(File()));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    // Raises the schema number above any this store writes. Open must then refuse without moving
    // the file aside or replacing it.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    Store::Opened opened = Store::Open(File());
    EXPECT_FALSE(opened.store);
    EXPECT_FALSE(opened.movedAside);
    EXPECT_NE(opened.problem, "");
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(StoreTest, WinsKeptElsewhereAreTakenOverOnce) {
    std::unique_ptr<Store> record = OpenOrFail(File());
    // Cat already has a win with fingerprint "new" made in the store. The take-over below must not
    // replace it with "old".
    ASSERT_TRUE(record->Add(ATry("2026-12-01T09:00:00", "CAT"), store::Win{"/cat", "new"}));
    EXPECT_FALSE(record->TookOver("progress.json"));
    ASSERT_TRUE(
        record->TakeOver("progress.json", store::kFirstChild, {{"/cat", "old"}, {"/dog", "d"}}));
    EXPECT_TRUE(record->TookOver("progress.json"));
    // This name has already been taken over, so this call succeeds but adds nothing: no win for
    // "/owl" appears.
    ASSERT_TRUE(record->TakeOver("progress.json", store::kFirstChild, {{"/owl", "o"}}));
    // The win made in the store is the newer one; the second taking over adds nothing.
    EXPECT_EQ(*record->Wins(store::kFirstChild),
              (std::vector<store::Win>{{"/cat", "new"}, {"/dog", "d"}}));
}

// Fields that contain a comma or a quote are wrapped in quotes, and inner quotes are doubled.
// Non-ASCII names stay unquoted. The result is written as a lowercase word.
TEST(Csv, HeaderAndQuoting) {
    Try plain = ATry("2026-12-01T09:00:00", "CAT", Result::Restarted, 1, 2);
    Try awkward = ATry("2026-12-01T09:05:00", "DOG");
    awkward.pack = "Week 3, animals";
    awkward.level = "/home/t/\"best\" levels/dog.bdt";
    std::ostringstream out;
    store::WriteCsv(out, {{"宝宝", plain}, {"Li, Ming", awkward}});
    EXPECT_EQ(out.str(),
              "child,time,pack,level,word,result,seconds,moves,undos,hints,wrong_checks\n"
              "宝宝,2026-12-01T09:00:00,游戏自带的关卡,/usr/games/plinkard/levels/CAT.bdt,CAT,"
              "restarted,42,17,2,1,2\n"
              "\"Li, Ming\",2026-12-01T09:05:00,\"Week 3, animals\","
              "\"/home/t/\"\"best\"\" levels/dog.bdt\",DOG,won,42,17,2,0,0\n");
}

}  // namespace
