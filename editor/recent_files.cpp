// The recent files in the editor's settings file, ~/.config/plinkard/Mossgrid.conf.
#include "editor/recent_files.h"

#include <QByteArray>
#include <QVariant>
#include <algorithm>

#include "common/file_names.h"
#include "common/state_folders.h"

namespace editor {

namespace {

const QString kFilesKey = QStringLiteral("recentFiles");
const QString kFolderKey = QStringLiteral("lastFolder");

// Each path is stored through StoredPath, the same form PathOf reads back.
QVariantList Stored(const std::vector<std::filesystem::path>& files) {
    QVariantList stored;
    for (const std::filesystem::path& file : files) stored << common::StoredPath(file);
    return stored;
}

// Earlier editors kept the names as raw bytes; they read the same.
std::filesystem::path PathOf(const QVariant& stored) {
    // A byte-array value is a name from an earlier editor and is taken byte for byte; anything
    // else goes through PathFromStored.
    if (stored.metaType().id() == QMetaType::QByteArray) return stored.toByteArray().toStdString();
    return common::PathFromStored(stored.toString());
}

}  // namespace

RecentFiles::RecentFiles() : RecentFiles(common::SettingsPath(common::Program::Editor)) {}

RecentFiles::RecentFiles(const std::filesystem::path& settings) : settings_(settings) {}

std::vector<std::filesystem::path> RecentFiles::files() const {
    std::vector<std::filesystem::path> files;
    // Empty paths are skipped, and at most kKept come back even if the settings hold more.
    for (const QVariant& stored : settings_.value(kFilesKey).toList()) {
        std::filesystem::path file = PathOf(stored);
        if (!file.empty() && files.size() < kKept) files.push_back(std::move(file));
    }
    return files;
}

void RecentFiles::Add(const std::filesystem::path& file) {
    std::error_code error;
    // Making the path absolute and normal lets "./a.lvl" and "dir/../a.lvl" match one entry; if
    // absolute fails, the path is used as given.
    std::filesystem::path absolute = std::filesystem::absolute(file, error).lexically_normal();
    if (error) absolute = file;
    std::vector<std::filesystem::path> kept = files();
    // Erasing before inserting moves a file that is already listed to the front instead of adding
    // it twice: adding y to [x, y, z] gives [y, x, z].
    std::erase(kept, absolute);
    kept.insert(kept.begin(), absolute);
    // Only the first 8 entries are kept.
    if (kept.size() > kKept) kept.resize(kKept);
    settings_.SetValue(kFilesKey, Stored(kept));
    settings_.SetValue(kFolderKey, common::StoredPath(absolute.parent_path()));
}

void RecentFiles::Remove(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> kept = files();
    // The path is compared exactly as passed, with no absolute or normal form made here.
    std::erase(kept, file);
    settings_.SetValue(kFilesKey, Stored(kept));
}

// Only the list is cleared; the last folder stays.
void RecentFiles::Clear() { settings_.Remove(kFilesKey); }

QString RecentFiles::lastFolder() const {
    const std::filesystem::path folder = PathOf(settings_.value(kFolderKey));
    // With no stored folder, the path is empty and an empty QString comes back.
    return folder.empty() ? QString() : common::NameOf(folder);
}

}  // namespace editor
