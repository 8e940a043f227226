// Why a file gave no level, told to a parent or a teacher in Chinese, the same in both programs.
#pragma once

#include <QString>

#include "level/level.h"

namespace common {

// Names the file and says what is wrong with it, one text for each problem.
QString LevelProblemText(level::ReadProblem problem, const QString& path);

}  // namespace common
