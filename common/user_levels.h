// Where teachers' own levels live: the editor saves there, the game's level dialog lists it.
#pragma once

#include <QString>

namespace common {

// ~/.local/share/plinkard/levels, through Qt's standard paths; it may not exist yet.
QString UserLevelFolder();

}  // namespace common
