// The levels won as earlier versions of the game kept them, in progress.json, read once so the
// record can take them over.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "game/session/progress.h"

namespace shell {

// Every win the file holds; none when there is no file; nothing when it cannot be trusted: not
// a regular file, too large, not the format written, or not readable at all.
std::optional<std::vector<session::Win>> ReadProgressFile(const QString& path);

}  // namespace shell
