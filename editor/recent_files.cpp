// The recent files in ~/.config/plinkard/Mossgrid.conf, through QSettings.
#include "editor/recent_files.h"

#include <QByteArray>
#include <QSettings>
#include <QVariant>
#include <algorithm>

#include "common/file_names.h"

namespace editor {

namespace {

const QString kFilesKey = QStringLiteral("recentFiles");
const QString kFolderKey = QStringLiteral("lastFolder");

QSettings Settings() { return QSettings(QStringLiteral("plinkard"), QStringLiteral("Mossgrid")); }

QVariantList Stored(const std::vector<std::filesystem::path>& files) {
    QVariantList stored;
    for (const std::filesystem::path& file : files) {
        stored << QByteArray::fromStdString(file.native());
    }
    return stored;
}

}  // namespace

std::vector<std::filesystem::path> RecentFiles::files() const {
    std::vector<std::filesystem::path> files;
    for (const QVariant& stored : Settings().value(kFilesKey).toList()) {
        const QByteArray bytes = stored.toByteArray();
        if (!bytes.isEmpty() && files.size() < kKept) files.emplace_back(bytes.toStdString());
    }
    return files;
}

void RecentFiles::Add(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error).lexically_normal();
    if (error) absolute = file;
    std::vector<std::filesystem::path> kept = files();
    std::erase(kept, absolute);
    kept.insert(kept.begin(), absolute);
    if (kept.size() > kKept) kept.resize(kKept);
    QSettings settings = Settings();
    settings.setValue(kFilesKey, Stored(kept));
    settings.setValue(kFolderKey, QByteArray::fromStdString(absolute.parent_path().native()));
}

void RecentFiles::Remove(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> kept = files();
    std::erase(kept, file);
    Settings().setValue(kFilesKey, Stored(kept));
}

void RecentFiles::Clear() { Settings().remove(kFilesKey); }

QString RecentFiles::lastFolder() const {
    const QByteArray folder = Settings().value(kFolderKey).toByteArray();
    return folder.isEmpty() ? QString() : common::NameOf(folder.toStdString());
}

}  // namespace editor
