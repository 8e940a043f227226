// Lowering the stored word for the check.
#include "game/rules/word.h"

#include "level/word.h"

namespace rules {

std::string TargetWord(std::string_view stored) { return level::Lowered(stored); }

}  // namespace rules
