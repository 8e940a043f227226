// The figure pictures: the game's man in his five poses, the editor's stick man, the hand cursor
// and the editor's paper-and-pencil icon.
#pragma once

#include <QImage>
#include <QPoint>

namespace artgen {

QImage ManNormal();
QImage ManGoRight();
QImage ManPushRight();
QImage StickMan();

inline constexpr QPoint kHandHotSpot{12, 9};
QImage HandCursor();
QImage EditorIcon();

}  // namespace artgen
