// The figure pictures: the game's man in his five poses, the editor's stick man, the hand cursor
// and the editor's paper-and-pencil icon.
#pragma once

#include <QImage>
#include <QPoint>

namespace artgen {

QImage ManNormal(int scale);
QImage ManGoRight(int scale);
QImage ManPushRight(int scale);
QImage StickMan(int scale);

inline constexpr QPoint kHandHotSpot{12, 9};
QImage HandCursor(int scale);
QImage EditorIcon(int scale);

}  // namespace artgen
