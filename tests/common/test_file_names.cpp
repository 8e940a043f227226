// File names turned into text and back: every name the file system allows comes back as its
// bytes, and names in UTF-8 read as Qt reads them.
#include <gtest/gtest.h>

#include <QFile>
#include <string>

#include "common/file_names.h"

namespace {

struct Name {
    const char* what;
    std::string bytes;
    bool utf8;
};

const Name kNames[] = {
    {"plain", "/levels/fox.bdt", true},
    {"chinese", "/关卡/小猫.bdt", true},
    {"four-byte letter", "/\xF0\x9F\x90\xB1.bdt", true},
    {"not UTF-8", "/tmp/\xFF\xFE.bdt", false},
    {"a lone continuation byte", "/a\x80z", false},
    {"cut short", "/\xE4\xB8.bdt", false},
    {"overlong slash", "/\xC0\xAF", false},
    {"an encoded surrogate", "/\xED\xB2\x80", false},
    {"beyond U+10FFFF", "/\xF4\x90\x80\x80", false},
    {"a letter whose low half looks like a byte", "/\xF0\x90\x82\x80\xFF", false},
};

TEST(FileNames, EveryNameComesBackAsItsBytes) {
    for (const Name& name : kNames) {
        SCOPED_TRACE(name.what);
        const QString text = common::NameOf(name.bytes);
        EXPECT_EQ(common::PathOf(text).native(), name.bytes);
        // Text as the user types it or Qt hands it over reads as Qt would write it.
        if (name.utf8) {
            EXPECT_EQ(text, QFile::decodeName(QByteArray::fromStdString(name.bytes)));
            EXPECT_EQ(common::PathOf(text).native(), QFile::encodeName(text).toStdString());
        } else {
            EXPECT_NE(QFile::encodeName(QFile::decodeName(QByteArray::fromStdString(name.bytes)))
                          .toStdString(),
                      name.bytes);
        }
    }
}

TEST(StoredPaths, EveryNameComesBackAndUtf8NamesStayReadable) {
    for (const Name& name : kNames) {
        SCOPED_TRACE(name.what);
        const QString stored = common::StoredPath(name.bytes);
        EXPECT_EQ(common::PathFromStored(stored).native(), name.bytes);
        EXPECT_EQ(stored == QString::fromUtf8(name.bytes), name.utf8);
        // What is stored survives being written as UTF-8 text.
        EXPECT_EQ(QString::fromUtf8(stored.toUtf8()), stored);
    }
    // A name that looks like the mark is itself kept in base 64.
    const std::string marked = "base64:Zm94";
    EXPECT_EQ(common::PathFromStored(common::StoredPath(marked)).native(), marked);
}

TEST(FileNames, DistinctNamesStayDistinct) {
    // Qt reads both as the same two U+FFFD.
    EXPECT_NE(common::NameOf("\xFF\xFE"), common::NameOf("\xFE\xFF"));
    EXPECT_NE(common::NameOf("\xFF\xFE"), QString::fromUtf8("\xEF\xBF\xBD\xEF\xBF\xBD"));
}

}  // namespace
