// plinkard --due: the words due on the given day for the first child or the one named, oldest
// due first, and the statuses scripts act on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QString>
#include <sstream>
#include <string>
#include <vector>

#include "game/shell/report_command.h"
#include "game/store/store.h"
#include "tests/support/level_writer.h"

namespace {

store::Try TryOf(store::ChildId child, const char* time, const char* word, store::Result result) {
    store::Try attempt;
    attempt.child = child;
    attempt.time = time;
    attempt.word = word;
    attempt.result = result;
    return attempt;
}

// Months count from zero in std::tm, so 2 is the third month of the year the tries below are
// stamped in; tm_isdst of -1 lets mktime work out daylight saving, so the result stays at local
// noon.
std::time_t LocalNoon(int day) {
    std::tm noon{};
    noon.tm_year = 2026 - 1900;
    noon.tm_mon = 2;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    return std::mktime(&noon);
}

TEST(DueCommand, PrintsEachChildsDueWordsAndRefusesAnUnknownChild) {
    testing_support::TempDir dir;
    {
        auto opened = store::Store::Open(dir / "record.db");
        ASSERT_TRUE(opened.store);
        // A second child, added as the children's own screens do, straight into the table.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "record.db").c_str(), &db), SQLITE_OK);
        // Id 2 is the child the CUP try below belongs to, and the one "--child 小明" must find by
        // name.
        ASSERT_EQ(sqlite3_exec(db, "INSERT INTO children (id, name) VALUES (2, '小明')", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        // Each trailing comment gives the day the word comes due: PIG is due on day 1, CUP, DOG
        // and HAT on day 2, and sun only on day 4.
        for (const store::Try& attempt : {
                 TryOf(1, "2026-03-01T10:00:00", "DOG", store::Result::Left),       // due 03-02
                 TryOf(1, "2026-03-01T09:00:00", "sun", store::Result::Won),        // due 03-04
                 TryOf(1, "2026-02-27T09:00:00", "HAT", store::Result::Won),        // due 03-02
                 TryOf(1, "2026-02-28T09:00:00", "PIG", store::Result::Restarted),  // 03-01
                 TryOf(2, "2026-03-01T09:00:00", "CUP", store::Result::Restarted),  // 03-02
             }) {
            ASSERT_TRUE(opened.store->Add(attempt));
        }
    }
    struct Case {
        std::vector<std::string> args;
        int day;
        int status;
        std::string out;
        std::string err;
    };
    // With no --child the first child's words are listed, never CUP. sun prints as SUN, so words
    // come out upper-cased. "--child=小明" on day 1 prints nothing and still returns 0. An unknown
    // name returns 2, writes only to err, and prints no words.
    const std::vector<Case> cases = {
        {{"--due"}, 1, 0, "PIG\n", ""},
        {{"--due"}, 2, 0, "PIG\nDOG\nHAT\n", ""},
        {{"--due"}, 4, 0, "PIG\nDOG\nHAT\nSUN\n", ""},
        {{"--due", "--child", "宝宝"}, 2, 0, "PIG\nDOG\nHAT\n", ""},
        {{"--due", "--child", "小明"}, 2, 0, "CUP\n", ""},
        {{"--due", "--child=小明"}, 1, 0, "", ""},
        {{"--due", "--child", "小红"}, 2, 2, "", "plinkard: no child is called \"小红\"\n"},
    };
    const QString folder = QString::fromStdString(dir.path().string());
    for (const Case& test : cases) {
        // Labels each failure with the case's last argument and its day, since one test runs every
        // case.
        SCOPED_TRACE(test.args.back() + " on day " + std::to_string(test.day));
        // WriteDue is handed an argv shaped as main receives it, program name first.
        std::vector<std::string> args = {"plinkard"};
        args.insert(args.end(), test.args.begin(), test.args.end());
        std::vector<char*> argv;
        // The pointers point into the strings in args, so args must not change or grow while argv
        // is in use.
        for (std::string& arg : args) argv.push_back(arg.data());
        std::ostringstream out, err;
        // The case's local noon is passed as the moment to count due days from.
        EXPECT_EQ(shell::WriteDue(static_cast<int>(argv.size()), argv.data(), folder,
                                  LocalNoon(test.day), out, err),
                  test.status);
        EXPECT_EQ(out.str(), test.out);
        EXPECT_EQ(err.str(), test.err);
    }
}

}  // namespace
