// Writing a pack as a new folder of level files and its word list, whole or not at all.
#pragma once

#include <filesystem>
#include <system_error>
#include <variant>
#include <vector>

#include "game/packmaker/pack_maker.h"
#include "game/packmaker/word_list.h"

namespace packmaker {

// Makes `folder` holding one file per level and, when there are words, their list file, making the
// folders above it that are missing. The files are written into a hidden folder beside it, which
// is renamed to `folder` only once all are on disk; on any failure it is removed and nothing of
// the pack is left. An existing `folder`, even an empty one, is never replaced: that gives
// std::errc::file_exists.
std::error_code WritePack(const std::filesystem::path& folder, const std::vector<PackLevel>& levels,
                          const std::vector<ListedWord>& words = {});

// A new, empty, hidden folder beside `target`, named after it, with the permissions a new folder
// gets: where a pack is put together before it is renamed into place.
std::variant<std::filesystem::path, std::error_code> MakeFolderBeside(
    const std::filesystem::path& target);

// Renames the folder `from` to `to` unless something is at `to`, which gives std::errc::file_exists
// and changes nothing.
std::error_code RenameFolderIfAbsent(const std::filesystem::path& from,
                                     const std::filesystem::path& to);

}  // namespace packmaker
