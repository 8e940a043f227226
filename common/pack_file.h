// Opening a pack sent as one file, for either program: put into the user's level folder, or the
// reason it was not said to the adult in Chinese.
#pragma once

#include <QString>

#include "game/packmaker/pack_archive.h"

class QWidget;

namespace common {

// Whether the path names a pack archive by its extension, in any case.
bool IsPackArchive(const QString& path);

// Why the archive `file` gave no pack, in a sentence.
QString ImportFailureText(const packmaker::ImportFailure& failure, const QString& file);

// Puts the pack in `file` into the user's level folder and gives the first of its levels. When it
// cannot, says why in a message box over `parent` and gives the first level of the pack of that
// name when one is there already, otherwise an empty string.
QString OpenPackArchive(const QString& file, QWidget* parent);

}  // namespace common
