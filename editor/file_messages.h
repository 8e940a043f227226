// What the editor tells the teacher when a word or a level file cannot be used, in words for the
// teacher.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>

#include "game/packmaker/list_file.h"
#include "level/level.h"

namespace editor {

// Why this word cannot be stored in a level file; nothing when it can.
std::optional<QString> WordProblem(const QString& word);
// Why a path gives no level.
QString ReadProblemText(level::ReadProblem problem, const QString& path);
// Why a level could not be saved at `path`; the old file is untouched.
QString WriteProblemText(const std::filesystem::path& path);
// Why the meaning of the level saved at `path` is not in the word list beside it.
QString MeaningProblemText(const std::filesystem::path& path,
                           const packmaker::MeaningNotKept& problem);
// A path as the teacher reads it in a message.
QString ShownPath(const std::filesystem::path& path);

}  // namespace editor
