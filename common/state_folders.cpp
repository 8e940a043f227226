// The folders of our own files, named in one place.
#include "common/state_folders.h"

#include <QStandardPaths>

#include "common/file_names.h"
#include "common/user_levels.h"
#include "level/level.h"
#include "level/safe_file.h"

namespace common {

namespace {

const char kFolderName[] = "plinkard";

bool IsStateFile(const std::string& name) {
    return name.ends_with(".conf") || name.ends_with(".json") || level::HasLevelExtension(name);
}

}  // namespace

std::filesystem::path DataFolder() {
    return PathOf(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) /
           kFolderName;
}

std::filesystem::path SettingsPath(Program program) {
    return PathOf(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) /
           kFolderName / (program == Program::Game ? "Plinkard.conf" : "Mossgrid.conf");
}

void RemoveStaleWrites() {
    for (const std::filesystem::path& folder :
         {SettingsPath(Program::Game).parent_path(), DataFolder(), DataFolder() / "recovery",
          PathOf(UserLevelFolder())}) {
        level::RemoveStaleTemporaries(folder, IsStateFile);
    }
}

}  // namespace common
