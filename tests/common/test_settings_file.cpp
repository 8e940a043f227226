// The settings file: values survive a restart, every write is private and whole, and a file that
// cannot be read is moved aside without hanging and without touching what a link points to.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSize>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "common/settings_file.h"
#include "tests/support/level_writer.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;

// Only the file names, sorted, so a comparison does not depend on the order the directory lists
// them in.
std::vector<std::filesystem::path> Entries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        entries.push_back(entry.path().filename());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// An unset key reads as the default it is asked with. SetValue and Remove return an error code
// that is empty on success, and what they write is there for a second SettingsFile opened on the
// same path.
TEST(SettingsFile, KeepsValuesInQtsFormatPrivately) {
    TempDir dir;
    const auto path = dir / "config" / "Plinkard.conf";
    {
        common::SettingsFile settings(path);
        EXPECT_EQ(settings.value("sound", true), QVariant(true));
        ASSERT_FALSE(settings.SetValue("sound", false));
        ASSERT_FALSE(settings.SetValue("window", QSize(800, 600)));
        ASSERT_FALSE(settings.SetValue("gone", 1));
        ASSERT_FALSE(settings.Remove("gone"));
    }
    common::SettingsFile again(path);
    EXPECT_EQ(again.value("sound").toBool(), false);
    EXPECT_EQ(again.value("window").toSize(), QSize(800, 600));
    EXPECT_FALSE(again.value("gone").isValid());
    EXPECT_TRUE(again.movedAside().empty());
    EXPECT_NE(ReadBytes(path).find("window=@Size(800 600)"), std::string::npos);
    // Masking with 07777 keeps only the permission bits, so 0600 means owner read and write and
    // nothing else.
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

TEST(SettingsFile, AFullDiskKeepsTheOldFile) {
    TempDir dir;
    const auto path = dir / "Mossgrid.conf";
    common::SettingsFile settings(path);
    ASSERT_FALSE(settings.SetValue("lastFolder", "/home/teacher/levels"));
    const std::string before = ReadBytes(path);

    // With SIGXFSZ ignored, a write past the 10-byte file size limit fails with an error instead
    // of ending the process; that is how a full disk is imitated here.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tight = saved;
    tight.rlim_cur = 10;
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::error_code error = settings.SetValue("lastFolder", "/somewhere/else/entirely");
    // The old limit goes back before anything is checked, so a failed check cannot leave later
    // writes limited.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_TRUE(error);
    EXPECT_EQ(ReadBytes(path), before);
    // Nothing else is left in the folder: no half-written copy lies next to the kept file.
    EXPECT_EQ(Entries(dir.path()), std::vector<std::filesystem::path>{"Mossgrid.conf"});
}

TEST(SettingsFile, WhatIsNoSettingsFileIsMovedAsideAndTheDefaultsStart) {
    TempDir dir;
    std::ofstream(dir / "notes") << "the user's notes";
    // Builds, at the path the loop names, each kind of entry that is not a settings file.
    const auto make = [&](const std::string& what, const std::filesystem::path& path) {
        if (what == "link") std::filesystem::create_symlink(dir / "notes", path);
        if (what == "pipe") {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        }
        if (what == "folder") std::filesystem::create_directory(path);
        if (what == "huge") {
            // 5 << 20 is 5 MiB, made by growing an empty file.
            std::ofstream{path};
            std::filesystem::resize_file(path, 5 << 20);
        }
    };
    for (const std::string what : {"link", "pipe", "folder", "huge"}) {
        SCOPED_TRACE(what);
        const auto path = dir / (what + ".conf");
        make(what, path);
        common::SettingsFile settings(path);
        EXPECT_EQ(settings.value("sound", true), QVariant(true));
        EXPECT_FALSE(settings.movedAside().empty());
        // symlink_status looks at the moved entry itself, so a moved link counts as present
        // whatever it points to.
        EXPECT_TRUE(
            std::filesystem::exists(std::filesystem::symlink_status(settings.movedAside())));
        EXPECT_FALSE(settings.SetValue("sound", false));
        // The new write put a regular file where the link, pipe, folder or large file was.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    }
    EXPECT_EQ(ReadBytes(dir / "notes"), "the user's notes");
}

}  // namespace
