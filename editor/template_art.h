// The pictures the editor's templates and cells hold, loaded once from the program's resources.
#pragma once

#include <QIcon>
#include <QImage>
#include <array>

#include "editor/level_editor.h"

namespace editor {

class TemplateArt {
  public:
    TemplateArt();

    // Every cell holding the same thing shares this one image; Empty shows open sky.
    const QImage& operator[](Cell cell) const {
        return cell ? tiles_[static_cast<int>(*cell)] : sky_;
    }
    // What a palette box or the current box shows for a template: Empty is the eraser.
    const QImage& templateOf(Cell cell) const { return cell ? (*this)[cell] : eraser_; }
    // What the hidden imgABC(0) holds; no cell ever shows it.
    const QImage& fish() const { return fish_; }
    const QIcon& icon() const { return icon_; }

  private:
    std::array<QImage, static_cast<int>(level::Tile::LetterZ) + 1> tiles_;
    QImage sky_;
    QImage eraser_;
    QImage fish_;
    QIcon icon_;
};

}  // namespace editor
