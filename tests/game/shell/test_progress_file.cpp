// The progress file: what it keeps comes back byte for byte, and any file it cannot trust is
// reported as unreadable rather than read as "nothing won".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "game/shell/progress_file.h"

namespace {

using session::Win;

void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(ProgressFile, KeepsEveryPathByteForByte) {
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("data/plinkard/progress.json"));
    shell::ProgressFile store(path);
    EXPECT_EQ(store.Load(), std::vector<Win>{}) << "no file yet: nothing won";

    const std::vector<Win> wins = {
        {"/usr/lib/plinkard/level1.bdt", "00ff00ff00ff00ff"},
        {"/home/\xE8\x80\x81\xE5\xB8\x88/\xE5\x8A\xA8\xE7\x89\xA9.bdt", "0123456789abcdef"},
        {"/media/old/\xFF\xFE.bdt", "fedcba9876543210"},  // no UTF-8
    };
    ASSERT_TRUE(store.Save(wins));
    EXPECT_EQ(store.Load(), wins);
    EXPECT_EQ(shell::ProgressFile(path).Load(), wins);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("\"format\": 1")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"level\": \"/usr/lib/plinkard/level1.bdt\""));
    // Nothing is left beside it from the writing.
    EXPECT_EQ(QDir(home.filePath(QStringLiteral("data/plinkard"))).entryList(QDir::Files),
              QStringList{QStringLiteral("progress.json")});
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
        EXPECT_FALSE(shell::ProgressFile(path).Load().has_value());
    }
    // A folder in its place cannot be read either.
    QFile::remove(path);
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("progress.json")));
    EXPECT_FALSE(shell::ProgressFile(path).Load().has_value());
}

TEST(ProgressFile, SayWhenItCannotBeWritten) {
    QTemporaryDir home;
    // Its folder cannot be made: a file stands where the folder should be.
    WriteText(home.filePath(QStringLiteral("plinkard")), "not a folder");
    shell::ProgressFile store(home.filePath(QStringLiteral("plinkard/progress.json")));
    EXPECT_FALSE(store.Save({{"/a.bdt", "0"}}));
    EXPECT_EQ(store.Where(), home.filePath(QStringLiteral("plinkard/progress.json")).toStdString());
}

}  // namespace
