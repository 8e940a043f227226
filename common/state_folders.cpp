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

// In the user's levels every pack is written as a whole folder, under any name the teacher gives.
bool IsAnyName(const std::string&) { return true; }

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
         {SettingsPath(Program::Game).parent_path(), DataFolder(), DataFolder() / "recovery"}) {
        level::RemoveStaleTemporaries(folder, IsStateFile);
    }
    const std::filesystem::path levels = PathOf(UserLevelFolder());
    level::RemoveStaleTemporaries(levels, IsAnyName);
    // A level saved inside a pack leaves its temporary in the pack's folder.
    std::error_code error;
    for (std::filesystem::directory_iterator it(levels, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code notFolder;
        if (!it->path().filename().string().starts_with('.') && it->is_directory(notFolder)) {
            level::RemoveStaleTemporaries(it->path(), IsStateFile);
        }
    }
}

}  // namespace common
