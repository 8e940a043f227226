// The user's own level folder, under their data folder.
#include "common/user_levels.h"

#include "common/file_names.h"
#include "common/state_folders.h"

namespace common {

QString UserLevelFolder() { return NameOf(DataFolder() / "levels"); }

}  // namespace common
