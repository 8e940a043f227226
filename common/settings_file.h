// A program's settings, kept in its INI file under ~/.config/plinkard, read and written whole.
//
// Qt's own settings class opens the file where it lies: a pipe there hangs the program, a huge
// file freezes it, and it writes through links. Here the file is read through the bounded,
// non-blocking reader (at most kMaxSize), written through the atomic writer (0600, a link's own
// name replaced), and Qt's class only turns text into values and back on a private copy. A file
// that cannot be read is moved aside under a dated name and a fresh one is started.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <filesystem>
#include <system_error>

namespace common {

class SettingsFile {
  public:
    static constexpr std::uintmax_t kMaxSize = 1 << 20;

    explicit SettingsFile(std::filesystem::path path);

    QVariant value(const QString& key, const QVariant& byDefault = {}) const;
    // Each change is written at once; on failure the old file stays and the error comes back.
    std::error_code SetValue(const QString& key, const QVariant& value);
    std::error_code Remove(const QString& key);

    // Where an unreadable file was moved when this one was read, or empty.
    const std::filesystem::path& movedAside() const { return movedAside_; }

  private:
    std::error_code Write() const;

    std::filesystem::path path_;
    QVariantMap values_;
    std::filesystem::path movedAside_;
};

}  // namespace common
