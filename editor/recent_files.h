// The level files the editor opened or saved last, and the folder of the last one, kept in the
// editor's settings from one run to the next.
#pragma once

#include <QString>
#include <filesystem>
#include <vector>

#include "common/settings_file.h"

namespace editor {

class RecentFiles {
  public:
    static constexpr int kKept = 8;

    // Kept in the editor's settings file, or in `settings`.
    RecentFiles();
    explicit RecentFiles(const std::filesystem::path& settings);

    // The newest first; names are kept as bytes, so any name the file system allows comes back.
    std::vector<std::filesystem::path> files() const;
    // Puts the file first, once, and makes its folder the last folder.
    void Add(const std::filesystem::path& file);
    void Remove(const std::filesystem::path& file);
    void Clear();
    // Empty until a file has been added.
    QString lastFolder() const;
    // Where a settings file that could not be read was moved, the list starting afresh; else empty.
    const std::filesystem::path& movedAside() const { return settings_.movedAside(); }

  private:
    common::SettingsFile settings_;
};

}  // namespace editor
