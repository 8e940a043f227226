// A pack sent as one file: exported and imported back to the same files, never over a pack of
// that name, and hostile archives refused with the level folder left exactly as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "game/packmaker/pack_archive.h"
#include "support/level_writer.h"

namespace {

using Kind = packmaker::ImportFailure::Kind;

// Every file under folder, hidden ones included, with its bytes; links as "-> target".
std::map<std::string, std::string> Tree(const std::filesystem::path& folder) {
    // Keys are paths relative to folder, so trees in different places compare equal, and the map's
    // order makes the comparison independent of the order of iteration.
    std::map<std::string, std::string> files;
    // An absent folder gives an empty map instead of throwing, so a pack never written compares as
    // empty.
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(entry.path(), folder).string();
        // Links are checked first because is_regular_file follows a link, so a link to a file
        // would otherwise be read through and its target's bytes recorded.
        if (entry.is_symlink()) {
            files[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            files[name] = testing_support::ReadBytes(entry.path());
        } else {
            // Folders and anything else that is neither a link nor a plain file get a trailing
            // slash and no bytes, so even a new empty folder changes the tree.
            files[name + "/"] = "";
        }
    }
    return files;
}

struct RawEntry {
    std::string name;
    std::string bytes;
    // File type and permission bits together; shifted into the high 16 bits of the external
    // attributes below. The default is a plain file.
    mode_t mode = S_IFREG | 0644;
};

// An archive written as anyone might, with the names and modes given.
void WriteArchive(const std::filesystem::path& file, const std::vector<RawEntry>& entries) {
    int error = 0;
    // ZIP_TRUNCATE empties an existing file, so one path can be reused for every case.
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const RawEntry& entry : entries) {
        // With freep 0 the buffer is neither copied nor freed, so entry.bytes must outlive
        // zip_close; it does, as the caller holds entries.
        zip_source_t* source =
            zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        // ZIP_FL_ENC_RAW stores each name as given, so names with "..", a leading slash or
        // backslashes go in unchanged.
        const zip_int64_t index =
            entry.name.ends_with('/')
                ? zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_RAW)
                : zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW);
        ASSERT_GE(index, 0) << entry.name;
        // zip_dir_add takes no source, so the unused one is freed here; zip_file_add owns it once
        // it succeeds.
        if (entry.name.ends_with('/')) zip_source_free(source);
        // Under ZIP_OPSYS_UNIX the mode sits in the high 16 bits, as unix zip tools record it;
        // with S_IFLNK the entry's bytes are read as the link's target.
        zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                         ZIP_OPSYS_UNIX,
                                         static_cast<zip_uint32_t>(entry.mode) << 16);
    }
    // Entries reach the disk only on close; a nonzero result leaves no usable archive.
    ASSERT_EQ(zip_close(archive), 0);
}

const std::string kLevel = testing_support::LevelBytes("M-cat", "CAT");

TEST(PackArchive, ExportThenImportGivesTheSameFilesAndNeverOverAPackOfThatName) {
    testing_support::TempDir dir;
    // A non-ASCII pack name shows that names survive export and import byte for byte.
    const std::filesystem::path pack = dir / "第一周";
    std::filesystem::create_directory(pack);
    const std::map<std::string, std::string> files{
        {"01-cat.bdt", kLevel},
        {"01-cat.wav", std::string("RIFF\0\0\0\0WAVE", 12)},
        {"02-dog.bdt", testing_support::LevelBytes("M-god", "DOG")},
        {"words.txt", "cat 猫\ndog\n"},
    };
    // Only these four files are the pack; the three items added next must stay out of the archive.
    for (const auto& [name, bytes] : files) std::ofstream(pack / name) << bytes;
    // What is no part of a pack stays home: a hidden file, a folder, a link.
    std::ofstream(pack / ".notes.bdt") << kLevel;
    std::filesystem::create_directory(pack / "old");
    // The target is absolute; an export that followed it would carry that file's bytes.
    std::filesystem::create_symlink("/etc/passwd", pack / "03-pw.bdt");

    const std::filesystem::path file = dir / "第一周.plinkpack";
    ASSERT_FALSE(packmaker::ExportPack(pack, file));
    const std::filesystem::path levels = dir / "home" / "levels";
    // The levels folder does not exist yet; success gives the new pack's path, failure an
    // ImportFailure.
    const auto imported = packmaker::ImportPack(file, levels);
    ASSERT_TRUE(std::holds_alternative<std::filesystem::path>(imported));
    EXPECT_EQ(std::get<std::filesystem::path>(imported), levels / "第一周");
    EXPECT_EQ(Tree(levels / "第一周"), files);
    // The one extra entry is the pack folder itself, "第一周/".
    EXPECT_EQ(Tree(levels).size(), files.size() + 1) << "nothing beside the pack";

    // Again: a pack of that name is there, and stays as it is.
    std::ofstream(levels / "第一周" / "words.txt") << "changed";
    // words.txt was changed first, so an import that overwrote the pack would show here.
    const auto before = Tree(levels);
    const auto again = packmaker::ImportPack(file, levels);
    ASSERT_TRUE(std::holds_alternative<packmaker::ImportFailure>(again));
    EXPECT_EQ(std::get<packmaker::ImportFailure>(again).kind, Kind::Exists);
    EXPECT_EQ(std::get<packmaker::ImportFailure>(again).name, "第一周");
    EXPECT_EQ(Tree(levels), before);
}

TEST(PackArchive, AHostileArchiveChangesNothing) {
    // Each case gives its entries' names, bytes and modes, and the failure kind expected.
    const struct {
        const char* name;
        std::vector<RawEntry> entries;
        Kind kind;
    } cases[] = {
        {"a name up and out",
         {{"pack/01-cat.bdt", kLevel}, {"pack/../../evil.bdt", kLevel}},
         Kind::UnsafeName},
        {"out from the start", {{"../evil/01-cat.bdt", kLevel}}, Kind::UnsafeName},
        {"an absolute name", {{"/tmp/evil/01-cat.bdt", kLevel}}, Kind::UnsafeName},
        {"a file outside any folder", {{"01-cat.bdt", kLevel}}, Kind::NotAPack},
        {"a folder within", {{"pack/sub/01-cat.bdt", kLevel}}, Kind::UnsafeName},
        {"a hidden file",
         {{"pack/01-cat.bdt", kLevel}, {"pack/.profile.bdt", kLevel}},
         Kind::UnsafeName},
        {"a backslash", {{"pack\\..\\01-cat.bdt", kLevel}}, Kind::UnsafeName},
        {"a link",
         {{"pack/01-cat.bdt", kLevel}, {"pack/02-pw.bdt", "/etc/passwd", S_IFLNK | 0777}},
         Kind::Link},
        {"a device", {{"pack/01-cat.bdt", kLevel, S_IFCHR | 0644}}, Kind::Link},
        {"two packs", {{"pack/01-cat.bdt", kLevel}, {"other/01-cat.bdt", kLevel}}, Kind::NotAPack},
        {"a program",
         {{"pack/01-cat.bdt", kLevel}, {"pack/run.sh", "#!/bin/sh\n"}},
         Kind::NotAPack},
        {"no level", {{"pack/words.txt", "cat\n"}}, Kind::NotAPack},
        {"a huge entry",
         {{"pack/01-cat.bdt", kLevel},
          {"pack/01-cat.wav", std::string(packmaker::kMaxPackEntryBytes + 1, '\0')}},
         Kind::TooLarge},
    };
    testing_support::TempDir dir;
    const std::filesystem::path levels = dir / "levels";
    // An existing pack, so a failed import that touched other packs would show.
    std::filesystem::create_directories(levels / "kept");
    std::ofstream(levels / "kept" / "01-cat.bdt") << kLevel;
    // The snapshot covers the whole temp folder, so files left beside the levels folder are caught
    // too.
    const auto before = Tree(dir.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = dir / "hostile.plinkpack";
        WriteArchive(file, c.entries);
        const auto imported = packmaker::ImportPack(file, levels);
        // Removed before comparing, since the archive lies inside the snapshotted folder.
        std::filesystem::remove(file);
        ASSERT_TRUE(std::holds_alternative<packmaker::ImportFailure>(imported));
        EXPECT_EQ(std::get<packmaker::ImportFailure>(imported).kind, c.kind);
        EXPECT_EQ(Tree(dir.path()), before);
    }

    // No archive at all, or one cut short.
    std::ofstream(dir / "text.plinkpack") << "cat dog\n";
    WriteArchive(dir / "cut.plinkpack", {{"pack/01-cat.bdt", kLevel}, {"pack/02-cat.bdt", kLevel}});
    // Cutting 30 bytes removes the 22-byte end-of-central-directory record, so the archive cannot
    // be opened.
    std::filesystem::resize_file(dir / "cut.plinkpack",
                                 std::filesystem::file_size(dir / "cut.plinkpack") - 30);
    // absent.plinkpack is never created: a missing file fails the same way as a file that is not
    // an archive.
    for (const char* name : {"text.plinkpack", "cut.plinkpack", "absent.plinkpack"}) {
        SCOPED_TRACE(name);
        const auto imported = packmaker::ImportPack(dir / name, levels);
        ASSERT_TRUE(std::holds_alternative<packmaker::ImportFailure>(imported));
        EXPECT_EQ(std::get<packmaker::ImportFailure>(imported).kind, Kind::NotAnArchive);
    }
    // Both removed so the final tree matches the snapshot taken before any case.
    std::filesystem::remove(dir / "text.plinkpack");
    std::filesystem::remove(dir / "cut.plinkpack");
    EXPECT_EQ(Tree(dir.path()), before);
}

}  // namespace
