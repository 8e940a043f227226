// The children's animal faces as the picker and the parent's corner show them.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <string_view>

namespace shell {

// The face kept under key, side device pixels square: the smallest drawing at least that large,
// reduced smoothly, so a face is never blown up from a small drawing.
QPixmap FacePicture(std::string_view key, int side);
// Every drawing of the face, for buttons and lists of any size.
QIcon FaceIcon(std::string_view key);

}  // namespace shell
