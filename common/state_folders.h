// Where both programs keep their own files: one data folder, one settings file for each program.
#pragma once

#include <filesystem>

namespace common {

enum class Program { Game, Editor };

// ~/.local/share/plinkard, through Qt's standard paths: the user's levels, progress, recovery
// copies. It may not exist yet.
std::filesystem::path DataFolder();

// ~/.config/plinkard/Plinkard.conf for the game, Mossgrid.conf for the editor.
std::filesystem::path SettingsPath(Program program);

// Removes what killed writes of our own files left in our folders (settings, data, recovery,
// the user's levels and the packs among them, and half-made packs), once their process is gone.
// Either program calls it as it starts.
void RemoveStaleWrites();

}  // namespace common
