// Settings read and written whole through level/safe_file, with Qt's INI format kept.
#include "common/settings_file.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryFile>
#include <string>
#include <variant>

#include "level/safe_file.h"

namespace common {

namespace {

// Qt's INI reader and writer work on a named file only: they get a private one of their own.
std::optional<QVariantMap> Parse(const std::string& bytes) {
    QTemporaryFile copy;
    if (!copy.open() || copy.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0 ||
        !copy.flush()) {
        return std::nullopt;
    }
    QSettings settings(copy.fileName(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return std::nullopt;
    QVariantMap values;
    for (const QString& key : settings.allKeys()) values.insert(key, settings.value(key));
    return values;
}

std::optional<QByteArray> Format(const QVariantMap& values) {
    QTemporaryFile copy;
    if (!copy.open()) return std::nullopt;
    {
        QSettings settings(copy.fileName(), QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it) settings.setValue(it.key(), *it);
        settings.sync();
        if (settings.status() != QSettings::NoError) return std::nullopt;
    }
    QFile written(copy.fileName());
    if (!written.open(QIODevice::ReadOnly)) return std::nullopt;
    return written.readAll();
}

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path path) : path_(std::move(path)) {
    std::variant<std::string, level::FileProblem> read =
        level::ReadWholeFile(path_, {.maxSize = kMaxSize, .followLink = false});
    if (const auto* bytes = std::get_if<std::string>(&read)) {
        if (std::optional<QVariantMap> values = Parse(*bytes)) {
            values_ = std::move(*values);
            return;
        }
    } else if (std::get<level::FileProblem>(read) == level::FileProblem::Missing) {
        return;
    }
    // A link, a pipe, a folder, a huge file or one that cannot be read: kept for the user, and
    // the defaults start again.
    std::variant<std::filesystem::path, std::error_code> aside = level::MoveAside(path_);
    if (const auto* moved = std::get_if<std::filesystem::path>(&aside)) movedAside_ = *moved;
}

QVariant SettingsFile::value(const QString& key, const QVariant& byDefault) const {
    return values_.value(key, byDefault);
}

std::error_code SettingsFile::SetValue(const QString& key, const QVariant& value) {
    values_.insert(key, value);
    return Write();
}

std::error_code SettingsFile::Remove(const QString& key) {
    values_.remove(key);
    return Write();
}

std::error_code SettingsFile::Write() const {
    const std::optional<QByteArray> bytes = Format(values_);
    if (!bytes) return std::make_error_code(std::errc::io_error);
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    if (error) return error;
    return level::WriteFileAtomically(path_, std::string_view(bytes->data(), bytes->size()),
                                      {.privateMode = true});
}

}  // namespace common
