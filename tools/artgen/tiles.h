// The 32 × 32 tile pictures that are not figures: grass, stones, gems, letter places, letter keys
// and the fish.
#pragma once

#include <QChar>
#include <QImage>

namespace artgen {

QImage Grass();
QImage Boulder();
QImage Diamond(bool glint);
QImage GamePlace();
QImage EditorPlace();
QImage LetterKey(QChar letter);
QImage Fish();

}  // namespace artgen
