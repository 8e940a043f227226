// The old progress file: what it kept is taken over byte for byte, and any file it cannot trust
// is reported as unreadable rather than read as "nothing won". The record file that replaces it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "game/shell/progress_file.h"
#include "game/shell/record_file.h"

namespace {

using session::Win;

void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The wins of earlier versions come into the record the first time it opens, byte for byte, and
// the file stays where it was.
TEST(ProgressFile, ItsWinsAreTakenOverOnceAndItIsLeftInPlace) {
    QTemporaryDir home;
    const QString json = home.filePath(QStringLiteral("progress.json"));
    const QByteArray text = R"({"format": 1, "won": [
        {"level": "/usr/lib/plinkard/level1.bdt", "fingerprint": "00ff00ff00ff00ff"},
        {"level": "/home/老师/动物.bdt", "fingerprint": "0123456789abcdef"},
        {"levelBytes": "L21lZGlhL29sZC///i5iZHQ=", "fingerprint": "fedcba9876543210"}]})";
    WriteText(json, text);
    std::vector<Win> wins = {
        {"/usr/lib/plinkard/level1.bdt", "00ff00ff00ff00ff"},
        {"/home/\xE8\x80\x81\xE5\xB8\x88/\xE5\x8A\xA8\xE7\x89\xA9.bdt", "0123456789abcdef"},
        {"/media/old/\xFF\xFE.bdt", "fedcba9876543210"},  // no UTF-8
    };
    EXPECT_EQ(shell::ReadProgressFile(json), wins);
    {
        shell::RecordFile record(home.path());
        record.Open();
        EXPECT_EQ(record.TakeProblem(), QString());
        std::vector<Win> kept = record.Wins(store::kFirstChild).value();
        std::sort(kept.begin(), kept.end(),
                  [](const Win& a, const Win& b) { return a.path < b.path; });
        std::sort(wins.begin(), wins.end(),
                  [](const Win& a, const Win& b) { return a.path < b.path; });
        EXPECT_EQ(kept, wins);
    }
    // Changed after it was taken over, as an older game still installed might: not read again.
    WriteText(json, R"({"format": 1, "won": []})");
    shell::RecordFile again(home.path());
    EXPECT_EQ(again.Wins(store::kFirstChild)->size(), 3u);
    EXPECT_TRUE(QFile::exists(json));
    EXPECT_EQ(shell::ReadProgressFile(home.filePath(QStringLiteral("none.json"))),
              std::vector<Win>{})
        << "no file: nothing won";
}

TEST(ProgressFile, AFileItCannotTrustIsUnreadable) {
    const struct {
        const char* name;
        QByteArray text;
    } cases[] = {
        {"cut short", R"({"format": 1, "won": [{"level": "/a.bdt", "fing)"},
        {"not JSON", "\x89PNG\r\n"},
        {"a list", R"([])"},
        {"a later format", R"({"format": 2, "won": []})"},
        {"no format", R"({"won": []})"},
        {"wins not a list", R"({"format": 1, "won": {}})"},
        {"a win without its fingerprint", R"({"format": 1, "won": [{"level": "/a.bdt"}]})"},
        {"a win with two paths", R"({"format": 1, "won": [{"level": "/a.bdt", "levelBytes": "",
                                    "fingerprint": "0"}]})"},
    };
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("progress.json"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(path, c.text);
        EXPECT_FALSE(shell::ReadProgressFile(path).has_value());
    }
    // A folder in its place cannot be read either.
    QFile::remove(path);
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("progress.json")));
    EXPECT_FALSE(shell::ReadProgressFile(path).has_value());
    // Nor a pipe, which is never waited on.
    QFile::remove(path);
    QDir(home.path()).rmdir(QStringLiteral("progress.json"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_FALSE(shell::ReadProgressFile(path).has_value());
}

TEST(RecordFile, ARecordThatCannotBeOpenedIsSaidOnceAndTheGamePlaysOn) {
    QTemporaryDir home;
    // Its folder cannot be made: a file stands where the folder should be.
    WriteText(home.filePath(QStringLiteral("plinkard")), "not a folder");
    shell::RecordFile record(home.filePath(QStringLiteral("plinkard")));
    EXPECT_FALSE(record.Keep(store::Try{}, std::nullopt));
    EXPECT_FALSE(record.Wins(store::kFirstChild).has_value());
    EXPECT_TRUE(record.TakeProblem().contains(QStringLiteral("游戏照常进行")));
    EXPECT_EQ(record.TakeProblem(), QString());
}

}  // namespace
