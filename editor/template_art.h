// The pictures the editor's templates hold, loaded once from the program's own resources.
#pragma once

#include <QIcon>
#include <QImage>
#include <array>

#include "editor/picture.h"

namespace editor {

class TemplateArt {
  public:
    TemplateArt();

    // Every cell showing the same template shares this one image.
    const QImage& operator[](Picture picture) const { return pictures_[static_cast<int>(picture)]; }
    // What the hidden imgABC(0) holds; no cell ever shows it.
    const QImage& fish() const { return fish_; }
    const QIcon& icon() const { return icon_; }

  private:
    std::array<QImage, static_cast<int>(Picture::LetterZ) + 1> pictures_;
    QImage fish_;
    QIcon icon_;
};

}  // namespace editor
