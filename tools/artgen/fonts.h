// Fonts taken straight from the Debian font files, so every machine with those packages draws
// the same glyphs.
#pragma once

#include <QFont>

namespace artgen {

// Bold sans-serif for the letter keys.
QFont LetterFont(int pixelSize);
// Simplified-Chinese faces for the painted captions: brush-like serif and plain sans.
QFont ChineseSerifFont(int pixelSize);
QFont ChineseSansFont(int pixelSize);

}  // namespace artgen
