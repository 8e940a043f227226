// A build without the level solver has no check: the window leaves the check out.
#include "editor/level_checker.h"

namespace editor {

std::unique_ptr<LevelChecker> MakeSolverChecker() { return nullptr; }

}  // namespace editor
