// Writing a pack as a new folder of level files and its word list, whole or not at all.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "game/packmaker/pack_maker.h"
#include "game/packmaker/word_list.h"

namespace packmaker {

// Makes `folder` holding one file per level and, when there is one, the list file, making the
// folders above it that are missing. The files are written into a hidden folder beside it, which
// is renamed to `folder` only once all are on disk; on any failure it is removed and nothing of
// the pack is left. An existing `folder`, even an empty one, is never replaced: that gives
// std::errc::file_exists.
std::error_code WritePack(const std::filesystem::path& folder, const std::vector<PackLevel>& levels,
                          std::string_view listText = {});

// Makes `folder`, which holds a pack, hold `levels` and `listText` instead, in one step: the new
// pack is put together in a hidden folder beside it, with the recording of each level's word
// carried over from its level file in the old pack (`oldFiles`, by word) and every other file the
// pack maker does not write kept as it is; the two folders are then exchanged and the old one
// removed. On any failure the old pack stays as it was.
std::error_code RewritePack(const std::filesystem::path& folder,
                            const std::vector<PackLevel>& levels, std::string_view listText,
                            const std::map<std::string, std::filesystem::path>& oldFiles);

// A new, empty, hidden folder beside `target`, named after it and the writing process, with the
// permissions a new folder gets: where a pack is put together before it is renamed into place.
// What a killed pack-making left there for the same name is removed first.
std::variant<std::filesystem::path, std::error_code> MakeFolderBeside(
    const std::filesystem::path& target);

// Renames the folder `from` to `to` unless something is at `to`, which gives std::errc::file_exists
// and changes nothing.
std::error_code RenameFolderIfAbsent(const std::filesystem::path& from,
                                     const std::filesystem::path& to);

}  // namespace packmaker
