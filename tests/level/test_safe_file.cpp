// Bounded reads, whole-file replacing, moving aside and the sweep of killed writes' leftovers.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <variant>

#include "level/safe_file.h"
#include "tests/support/level_writer.h"

namespace {

using level::FileProblem;
using testing_support::ReadBytes;
using testing_support::TempDir;

void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Uses lstat, so a link is checked itself rather than its target. The 07777 mask keeps only the
// permission bits.
mode_t ModeOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

TEST(SafeRead, RefusesWhatIsNotARegularFileOfASaneSizeWithoutBlocking) {
    TempDir dir;
    Write(dir / "small", "hello");
    Write(dir / "big", std::string(2000, 'x'));
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero");
    std::filesystem::create_symlink("small", dir / "link");
    Write(dir / "locked", "secret");
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::none);
    // Root is not held back by permission bits, so for root the locked file reads without a
    // problem.
    const bool root = ::geteuid() == 0;

    const level::ReadLimits follow{.maxSize = 1000};
    const level::ReadLimits noLinks{.maxSize = 1000, .followLink = false};
    const struct {
        std::filesystem::path path;
        level::ReadLimits limits;
        std::optional<FileProblem> problem;
    } cases[] = {
        {dir / "small", follow, std::nullopt},
        {dir / "missing", follow, FileProblem::Missing},
        {dir.path(), follow, FileProblem::NotAFile},
        {dir / "pipe", follow, FileProblem::NotAFile},
        {dir / "zero", follow, FileProblem::NotAFile},
        {dir / "big", follow, FileProblem::WrongSize},
        {dir / "small", {.minSize = 6, .maxSize = 10}, FileProblem::WrongSize},
        {dir / "link", follow, std::nullopt},
        {dir / "link", noLinks, FileProblem::CannotOpen},
        {dir / "locked", follow, root ? std::nullopt : std::optional(FileProblem::CannotOpen)},
    };
    for (const auto& c : cases) {
        const auto read = level::ReadWholeFile(c.path, c.limits);
        const auto* problem = std::get_if<FileProblem>(&read);
        EXPECT_EQ(problem ? std::optional(*problem) : std::nullopt, c.problem) << c.path;
    }
    EXPECT_EQ(std::get<std::string>(level::ReadWholeFile(dir / "link", follow)), "hello");
}

TEST(SafeWrite, ReplacesALinksOwnNameAndNeverWhatItPointsTo) {
    TempDir dir;
    Write(dir / "notes", "the user's notes");
    std::filesystem::create_symlink(dir / "notes", dir / "settings");
    // By default, a write to a link replaces the link itself with a regular file. privateMode
    // gives that file mode 0600. The file the link pointed to is untouched.
    ASSERT_FALSE(level::WriteFileAtomically(dir / "settings", "ours", {.privateMode = true}));
    EXPECT_EQ(ReadBytes(dir / "notes"), "the user's notes");
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "settings"));
    EXPECT_EQ(ReadBytes(dir / "settings"), "ours");
    EXPECT_EQ(ModeOf(dir / "settings"), 0600u);

    // Asked to follow, the file linked to is replaced and the link stays.
    std::filesystem::create_symlink("notes", dir / "level");
    ASSERT_FALSE(level::WriteFileAtomically(dir / "level", "new", {.followLink = true}));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "level"));
    EXPECT_EQ(ReadBytes(dir / "notes"), "new");
}

TEST(SafeWrite, AFailureKeepsTheOldFileAndLeavesNothingBehind) {
    TempDir dir;
    ASSERT_FALSE(level::WriteFileAtomically(dir / "state", "old and whole"));

    // A disk that fills up after 100 bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tight = saved;
    tight.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &tight);
    // 500 bytes exceed the 100-byte limit, and with SIGXFSZ ignored the failure comes back as
    // file_too_large.
    const std::error_code full = level::WriteFileAtomically(dir / "state", std::string(500, 'n'));
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(full, std::errc::file_too_large);
    EXPECT_EQ(ReadBytes(dir / "state"), "old and whole");

    // A folder or a pipe in the file's place is refused and stays.
    std::filesystem::create_directory(dir / "folder");
    EXPECT_EQ(level::WriteFileAtomically(dir / "folder", "x"), std::errc::is_a_directory);
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    EXPECT_TRUE(level::WriteFileAtomically(dir / "pipe", "x"));
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe"));
    EXPECT_TRUE(level::WriteFileAtomically(dir / "no-such-folder" / "state", "x"));
    // Three entries remain: state, folder and pipe. No temporary survived any of the failed
    // writes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3)
        << "a temporary file was left behind";
}

TEST(MoveAside, KeepsEachUnreadableFileUnderANewDatedName) {
    TempDir dir;
    Write(dir / "progress.json", "first");
    // MoveAside renames the file beside itself under a dated "unreadable" name and returns that
    // path. It returns the error instead on failure.
    const auto first = level::MoveAside(dir / "progress.json");
    ASSERT_TRUE(std::holds_alternative<std::filesystem::path>(first));
    Write(dir / "progress.json", "second");
    const auto second = level::MoveAside(dir / "progress.json");
    ASSERT_TRUE(std::holds_alternative<std::filesystem::path>(second));

    const auto& firstName = std::get<std::filesystem::path>(first);
    const auto& secondName = std::get<std::filesystem::path>(second);
    // Two moves of the same name in quick succession still get different names, so the second does
    // not overwrite the first.
    EXPECT_NE(firstName, secondName);
    EXPECT_TRUE(firstName.filename().string().starts_with("progress.json.unreadable-20"))
        << firstName;
    EXPECT_EQ(ReadBytes(firstName), "first");
    EXPECT_EQ(ReadBytes(secondName), "second");
    EXPECT_FALSE(std::filesystem::exists(dir / "progress.json"));
}

TEST(StaleTemporaries, OnlyThoseOfEndedProcessesAndOfOurNamesGo) {
    TempDir dir;
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string dead = std::to_string(gone);
    const std::string alive = std::to_string(getpid());
    TempDir outside;
    Write(outside / "kept.txt", "someone's");
    enum Kind { File, Folder, LinkToFolder };
    const struct {
        std::string name;
        Kind kind;
        bool kept;
    } entries[] = {
        {".Plinkard.conf." + dead + ".a1B2c3", File, false},
        {".Plinkard.conf." + alive + ".a1B2c3", File, true},  // a write under way
        {".notes.txt." + dead + ".a1B2c3", File, true},       // not a name of ours
        {"Plinkard.conf." + dead + ".a1B2c3", File, true},
        // A pack put together as a folder: gone with what it holds, unless still being made.
        {".week 3.conf." + dead + ".x9Y8z7", Folder, false},
        {".week 4.conf." + alive + ".x9Y8z7", Folder, true},
        // A link in a stale temporary's place goes alone, never what it points to.
        {".week 5.conf." + dead + ".x9Y8z7", LinkToFolder, false},
    };
    for (const auto& entry : entries) {
        const std::filesystem::path path = dir / entry.name;
        if (entry.kind == File) Write(path, "half");
        if (entry.kind == Folder) {
            std::filesystem::create_directories(path / "inner");
            Write(path / "inner" / "01-cat.bdt", "half");
        }
        if (entry.kind == LinkToFolder)
            std::filesystem::create_directory_symlink(outside.path(), path);
    }

    // The predicate receives the base name, with the leading dot, pid and suffix stripped. Whole
    // names like ".Plinkard.conf.<pid>.a1B2c3" do not end in ".conf", yet they are removed.
    level::RemoveStaleTemporaries(dir.path(),
                                  [](const std::string& name) { return name.ends_with(".conf"); });
    for (const auto& entry : entries) {
        // symlink_status checks the entry itself, so a removed link counts as gone even though the
        // folder it pointed to remains.
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(dir / entry.name)),
                  entry.kept)
            << entry.name;
    }
    // Removing the stale link did not reach into the folder it pointed to.
    EXPECT_EQ(ReadBytes(outside / "kept.txt"), "someone's");
}

TEST(StaleTemporaries, ATemporaryFolderNamesItsWriterAndClearsAKilledOnesFirst) {
    TempDir dir;
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::filesystem::path killed = dir / (".pack." + std::to_string(gone) + ".a1B2c3");
    std::filesystem::create_directory(killed);
    Write(killed / "01-cat.bdt", "half");
    const std::filesystem::path other = dir / (".other." + std::to_string(gone) + ".a1B2c3");
    std::filesystem::create_directory(other);

    // Before creating ".pack.<own pid>.<suffix>" with mode 0700, the call removes folders left by
    // ended writers, but only those of the same name.
    const auto made = level::MakeTemporaryFolder(dir / "pack");
    ASSERT_TRUE(std::holds_alternative<std::filesystem::path>(made));
    const std::filesystem::path& folder = std::get<std::filesystem::path>(made);
    EXPECT_TRUE(folder.filename().string().starts_with(".pack." + std::to_string(getpid()) + "."))
        << folder;
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_FALSE(std::filesystem::exists(killed));
    EXPECT_TRUE(std::filesystem::exists(other));  // another pack's, left to the sweep at start

    // If the parent folder is missing, the call returns an error code and does not create it.
    EXPECT_TRUE(std::holds_alternative<std::error_code>(
        level::MakeTemporaryFolder(dir / "absent" / "pack")));
}

}  // namespace
