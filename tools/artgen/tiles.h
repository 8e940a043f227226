// The 32 × 32 tile pictures that are not figures: grass, stones, gems, letter places, letter keys,
// the fish, and the editor's open sky and eraser.
#pragma once

#include <QChar>
#include <QImage>

namespace artgen {

QImage Grass(int scale);
QImage Boulder(int scale);
QImage Diamond(bool glint, int scale);
QImage GamePlace(int scale);
QImage EditorPlace(int scale);
QImage LetterKey(QChar letter, int scale);
QImage Fish(int scale);
// What an empty editor cell shows: the pale sky the game shows through its empty cells.
QImage EditorSky(int scale);
// The palette template that paints cells empty.
QImage Eraser(int scale);

}  // namespace artgen
