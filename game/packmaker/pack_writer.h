// Writing a pack as a new folder of level files, whole or not at all.
#pragma once

#include <filesystem>
#include <system_error>
#include <vector>

#include "game/packmaker/pack_maker.h"

namespace packmaker {

// Makes `folder` holding one file per level. The files are written into a hidden folder beside
// it, which is renamed to `folder` only once all are on disk; on any failure it is removed and
// nothing is left. An existing `folder`, even an empty one, is never replaced: that gives
// std::errc::file_exists.
std::error_code WritePack(const std::filesystem::path& folder,
                          const std::vector<PackLevel>& levels);

}  // namespace packmaker
