// Packs travel as zip archives through libzip. An archive comes from anyone, so each entry is
// checked before a byte is written: a plain name under one folder, a plain file, a kind of file a
// pack holds, a size within bounds, the size checked again while it is read.
#include "game/packmaker/pack_archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "game/packmaker/list_text.h"
#include "game/packmaker/pack_writer.h"
#include "game/packmaker/word_list.h"
#include "level/level.h"
#include "level/recording.h"
#include "level/safe_file.h"

namespace packmaker {

namespace {

using Failure = ImportFailure::Kind;

// Deleter for a zip_t: discards the archive without writing anything, so leaving scope early on
// any failure leaves the file on disk untouched.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Whether a file of this name belongs in a pack: a level, a level's recording, the word list.
bool IsPackFileName(const std::filesystem::path& name) {
    if (level::HasLevelExtension(name) || name == kListFileName) return true;
    // Only each recording path's extension is compared, so every kind of recording a level can
    // have counts as a pack file.
    for (const std::filesystem::path& recording : level::RecordingPaths("level.bdt")) {
        if (name.extension() == recording.extension()) return true;
    }
    return false;
}

// A name that stays where it is put: one plain, visible, UTF-8 name without control characters.
bool IsPlainName(std::string_view name) {
    // The 255-byte bound is the usual limit for one name component. A leading dot rejects ".",
    // ".." and hidden names alike.
    if (name.empty() || name.size() > 255 || name.front() == '.' || !IsUtf8Text(name)) {
        return false;
    }
    // Both separator kinds are refused, so a name can never reach into another folder on any
    // platform, and neither can bytes below 0x20 such as newline or tab.
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
    });
}

// Uses the system errno libzip recorded for its last failure, or EIO when libzip failed for a
// reason of its own.
std::error_code ZipError(zip_t* archive) {
    const int system = zip_error_code_system(zip_get_error(archive));
    return {system != 0 ? system : EIO, std::generic_category()};
}

// One file of the pack as the archive names it.
struct Entry {
    zip_uint64_t index = 0;
    std::string name;  // within the pack's folder
};

struct Checked {
    std::string pack;
    std::vector<Entry> files;
};

// Every entry, checked; the pack's name and its files, or what is wrong with the first bad one.
std::variant<Checked, ImportFailure> CheckEntries(zip_t* archive) {
    // The entry count is bounded before any name is looked at, so an archive listing many
    // thousands of entries is refused at once.
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count > kMaxPackEntries) return ImportFailure{Failure::TooLarge, {}, {}};
    Checked checked;
    std::set<std::string> names;
    bool anyLevel = false;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        // ZIP_FL_ENC_RAW gives the name bytes as stored, with no code-page conversion; IsPlainName
        // then insists that they are UTF-8.
        const char* raw = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
        if (raw == nullptr) return ImportFailure{Failure::NotAnArchive, {}, {}};
        const std::string name = raw;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
            return ImportFailure{Failure::NotAnArchive, name, {}};
        }
        // Archives made on Unix keep the file mode in the upper 16 bits. A link stored as 0120777
        // << 16 gives type S_IFLNK and is refused. A type of 0 means that no type was recorded.
        const mode_t type = (attributes >> 16) & S_IFMT;
        if (system == ZIP_OPSYS_UNIX && type != 0 && type != S_IFREG && type != S_IFDIR) {
            return ImportFailure{Failure::Link, name, {}};
        }
        // Splits at the first slash: "Animals/01-cat.bdt" gives pack "Animals" and file
        // "01-cat.bdt". "Animals/sub/x" leaves file "sub/x", which IsPlainName refuses for its
        // slash.
        const std::size_t slash = name.find('/');
        const std::string pack = name.substr(0, slash);
        const std::string file =
            slash == std::string::npos ? std::string() : name.substr(slash + 1);
        if (!IsPlainName(pack)) return ImportFailure{Failure::UnsafeName, name, {}};
        // A name with no slash lies outside any pack folder, so the archive is not a pack.
        if (slash == std::string::npos) return ImportFailure{Failure::NotAPack, name, {}};
        // The first entry fixes the pack's name, and every later entry must share it. IsPlainName
        // has already made the name non-empty, so this assignment happens once.
        if (checked.pack.empty()) checked.pack = pack;
        if (pack != checked.pack) return ImportFailure{Failure::NotAPack, name, {}};
        // "Animals/" names the pack folder itself and writes nothing.
        if (slash != std::string::npos && file.empty()) continue;  // the pack's folder itself
        if (!IsPlainName(file)) return ImportFailure{Failure::UnsafeName, name, {}};
        // Apart from the pack folder, directories and files of kinds a pack never holds are
        // refused, so nothing but levels, recordings and the list gets written.
        if (type == S_IFDIR || !IsPackFileName(file)) {
            return ImportFailure{Failure::NotAPack, name, {}};
        }
        // A second entry of the same name would overwrite the first once extracted, so it is
        // refused.
        if (!names.insert(file).second) return ImportFailure{Failure::UnsafeName, name, {}};
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Without a known size, the bound below could not be checked before reading.
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
            return ImportFailure{Failure::NotAnArchive, name, {}};
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            return ImportFailure{Failure::NotAPack, name, {}};
        }
        // This is the size the header claims; ReadEntry counts the real bytes again while reading.
        if (stat.size > kMaxPackEntryBytes) return ImportFailure{Failure::TooLarge, name, {}};
        anyLevel = anyLevel || level::HasLevelExtension(file);
        checked.files.push_back({index, file});
    }
    // This also covers an archive with no entries, or one holding only a list and recordings.
    if (!anyLevel) return ImportFailure{Failure::NotAPack, {}, {}};
    return checked;
}

// The entry's bytes, read no further than a pack file may be long, whatever its header says.
std::variant<std::string, ImportFailure> ReadEntry(zip_t* archive, const Entry& entry) {
    // The unique_ptr closes the entry on every return below.
    const std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive, entry.index, 0));
    if (!file) return ImportFailure{Failure::NotAnArchive, entry.name, {}};
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const zip_int64_t read = zip_fread(file.get(), buffer, sizeof buffer);
        if (read < 0) return ImportFailure{Failure::NotAnArchive, entry.name, {}};
        if (read == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(read));
        // The check runs after each chunk, so at most one 64 KiB buffer beyond kMaxPackEntryBytes
        // is held before the entry is refused, however large it turns out to be.
        if (bytes.size() > kMaxPackEntryBytes) {
            return ImportFailure{Failure::TooLarge, entry.name, {}};
        }
    }
}

// Writes each checked entry in archive order, each file atomically, then flushes the folder so
// that the files are on disk before the folder is renamed. On failure, files already written stay
// for the caller to remove.
std::optional<ImportFailure> Extract(zip_t* archive, const Checked& checked,
                                     const std::filesystem::path& into) {
    for (const Entry& entry : checked.files) {
        auto bytes = ReadEntry(archive, entry);
        if (auto* failure = std::get_if<ImportFailure>(&bytes)) return std::move(*failure);
        if (std::error_code error =
                level::WriteFileAtomically(into / entry.name, std::get<std::string>(bytes))) {
            return ImportFailure{Failure::WriteFailed, entry.name, error};
        }
    }
    if (std::error_code error = level::FlushFolder(into)) {
        return ImportFailure{Failure::WriteFailed, {}, error};
    }
    return std::nullopt;
}

}  // namespace

std::error_code ExportPack(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::error_code error;
    std::vector<std::filesystem::path> names;
    // Any listing error ends the loop and is returned after it. is_regular_file follows links, so
    // links are excluded by the separate is_symlink test.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (IsPlainName(name) && IsPackFileName(name) && entry.is_regular_file(error) &&
            !entry.is_symlink(error)) {
            names.push_back(entry.path().filename());
        }
    }
    if (error) return error;
    // Sorting puts the numbered level names such as 01-… and 02-… into pack order and makes the
    // archive's entry order repeatable.
    std::sort(names.begin(), names.end());

    int openError = 0;
    // Nothing is written to `file` until zip_close below.
    Archive archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError));
    if (!archive) {
        zip_error_t zipError;
        // zip_open reports only a libzip code; it is wrapped in a zip_error_t to find any system
        // errno behind it.
        zip_error_init_with_code(&zipError, openError);
        const int system = zip_error_code_system(&zipError);
        zip_error_fini(&zipError);
        return {system != 0 ? system : EIO, std::generic_category()};
    }
    // The bytes stay here until the archive is written, which is when libzip reads them.
    std::vector<std::string> contents;
    // Reserving the full count means push_back never reallocates, so every buffer handed to libzip
    // keeps its address until zip_close. Short strings keep their bytes inside the string object
    // itself, so a move would shift them.
    contents.reserve(names.size());
    // A trailing slash, as in "/home/x/Animals/", leaves an empty filename, so the parent
    // "/home/x/Animals" is taken and the name "Animals" comes from it.
    std::filesystem::path whole = std::filesystem::absolute(folder).lexically_normal();
    if (!whole.has_filename()) whole = whole.parent_path();
    const std::string pack = whole.filename().string();
    if (!IsPlainName(pack)) return std::make_error_code(std::errc::invalid_argument);
    for (const std::filesystem::path& name : names) {
        // Reading is bounded again and does not follow links, so a file that grew or became a link
        // after listing fails the export.
        auto read = level::ReadWholeFile(folder / name,
                                         {.maxSize = kMaxPackEntryBytes, .followLink = false});
        if (std::holds_alternative<level::FileProblem>(read)) {
            return std::make_error_code(std::errc::io_error);
        }
        contents.push_back(std::move(std::get<std::string>(read)));
        zip_source_t* source =
            zip_source_buffer(archive.get(), contents.back().data(), contents.back().size(), 0);
        if (source == nullptr) return ZipError(archive.get());
        // The entry name "pack/file" has the exact shape that CheckEntries accepts.
        const zip_int64_t index = zip_file_add(archive.get(), (pack + "/" + name.string()).c_str(),
                                               source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // When zip_file_add fails, it has not taken the source, so the source must be freed
            // here.
            zip_source_free(source);
            return ZipError(archive.get());
        }
        // Marks the entry as a Unix regular file, mode 0644, so an importer's type check sees
        // S_IFREG.
        zip_file_set_external_attributes(archive.get(), static_cast<zip_uint64_t>(index), 0,
                                         ZIP_OPSYS_UNIX, (S_IFREG | 0644u) << 16);
    }
    if (zip_close(archive.get()) != 0) return ZipError(archive.get());
    // zip_close has freed the archive, so ownership is dropped to keep ZipCloser from discarding
    // it a second time. On a failed close the archive stays owned and is discarded.
    archive.release();  // closed: written and freed
    return {};
}

std::variant<std::filesystem::path, ImportFailure> ImportPack(
    const std::filesystem::path& file, const std::filesystem::path& levelFolder) {
    int openError = 0;
    // ZIP_CHECKCONS has libzip check the archive's directories for consistency, so a malformed
    // file fails here as NotAnArchive.
    Archive archive(zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
    if (!archive) return ImportFailure{Failure::NotAnArchive, {}, {}};
    auto checked = CheckEntries(archive.get());
    if (auto* failure = std::get_if<ImportFailure>(&checked)) return std::move(*failure);
    const Checked& pack = std::get<Checked>(checked);

    const std::filesystem::path target = levelFolder / pack.pack;
    std::error_code error;
    // symlink_status means even a dangling link of the pack's name counts as taken.
    if (std::filesystem::exists(std::filesystem::symlink_status(target, error))) {
        return ImportFailure{Failure::Exists, pack.pack, {}};
    }
    std::filesystem::create_directories(levelFolder, error);
    // The test is is_directory and not the error code, so an existing level folder passes while a
    // file of that name fails.
    if (!std::filesystem::is_directory(levelFolder)) {
        return ImportFailure{Failure::WriteFailed,
                             {},
                             error ? error : std::make_error_code(std::errc::not_a_directory)};
    }
    // The temporary folder sits inside levelFolder, so the final rename stays within one file
    // system.
    const auto made = MakeFolderBeside(target);
    if (const auto* failed = std::get_if<std::error_code>(&made)) {
        return ImportFailure{Failure::WriteFailed, {}, *failed};
    }
    const std::filesystem::path temporary = std::get<std::filesystem::path>(made);
    std::optional<ImportFailure> failure = Extract(archive.get(), pack, temporary);
    if (!failure) {
        error = RenameFolderIfAbsent(temporary, target);
        // RenameFolderIfAbsent refuses when something of the pack's name has appeared since the
        // check above.
        if (error == std::errc::file_exists) {
            failure = ImportFailure{Failure::Exists, pack.pack, {}};
        } else if (error) {
            failure = ImportFailure{Failure::WriteFailed, {}, error};
        }
    }
    if (failure) {
        // After a successful rename, `temporary` no longer exists, so this cleanup only runs on
        // failure.
        std::filesystem::remove_all(temporary, error);
        return std::move(*failure);
    }
    // Flushes the level folder so that the new folder's name is on disk too.
    level::FlushFolder(levelFolder);
    return target;
}

}  // namespace packmaker
