// The 32 × 32 tile pictures that are not figures: grass, stones, gems, letter places, letter keys,
// the fish, and the editor's open sky and eraser.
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
// What an empty editor cell shows: the pale sky the game shows through its empty cells.
QImage EditorSky();
// The palette template that paints cells empty.
QImage Eraser();

}  // namespace artgen
