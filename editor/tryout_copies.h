// The copies of a changed level that 试玩 gives the game, in the user's runtime folder. Each goes
// once the game playing it has ended, or, when the editor ended first, at the next editor's start.
#pragma once

#include <sys/types.h>

#include <QString>
#include <filesystem>
#include <optional>
#include <string_view>

#include "level/level.h"

namespace editor {

class TryOutCopies {
  public:
    // Removes the copies earlier editors left whose game has ended.
    explicit TryOutCopies(const QString& folder = DefaultFolder());

    // A new copy holding the level, or nothing when it cannot be written; the game finds the
    // meaning (UTF-8) on screen for the level's word in the word list beside it.
    std::optional<std::filesystem::path> Write(const level::Level& level, std::string_view meaning);
    // The game playing the copy runs as process `game`: the copy stays while it does.
    void NoteGame(const std::filesystem::path& copy, pid_t game);
    void Remove(const std::filesystem::path& copy);
    // Empty when there is no folder to keep them in.
    const std::filesystem::path& folder() const { return folder_; }

    // $XDG_RUNTIME_DIR/mossgrid, or empty when the session has no private runtime folder.
    static QString DefaultFolder();

  private:
    void RemoveEnded();

    std::filesystem::path folder_;
};

}  // namespace editor
