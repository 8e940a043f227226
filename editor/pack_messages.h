// What the editor says, in Chinese, when a word list gives no pack: the same words in the dialog
// and on the command line.
#pragma once

#include <QString>
#include <system_error>

#include "game/packmaker/pack_maker.h"
#include "game/packmaker/word_list.h"
#include "level/safe_file.h"

namespace editor {

// The word list file at `path` could not be read.
QString ListNotReadText(const QString& path, level::FileProblem problem);
// Names the word, or the line, and why no level can be made for it.
QString RefusedWordText(const packmaker::RefusedWord& refused);
QString PackFailureText(const packmaker::PackFailure& failure);
// The pack could not be written to `folder`; nothing of it was left there.
QString PackNotWrittenText(const QString& folder, const std::error_code& error);

}  // namespace editor
