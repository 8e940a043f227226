// Why a file gave no level or could not be written, told to a parent or a teacher in Chinese, the
// same in both programs.
#pragma once

#include <QString>
#include <system_error>

#include "level/level.h"

namespace common {

// Names the file and says what is wrong with it, one text for each problem.
QString LevelProblemText(level::ReadProblem problem, const QString& path);

// Why a file could not be written, in a few words, for "没能保存……：%1".
QString WriteProblemText(const std::error_code& error);

}  // namespace common
