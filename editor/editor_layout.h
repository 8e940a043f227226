// Where every control of the editor's client area lies at the window's default size, in client
// pixels: the one table the window is built from.
#pragma once

#include <QRect>
#include <QSize>

#include "common/board_look.h"
#include "level/board.h"

namespace editor::layout {

inline constexpr QSize kClient(639, 494);

// The top bar: the letters' row, then the file buttons, the palette and the check.
constexpr QRect LetterBox(int letter) { return {10 + 24 * (letter - 1), 3, 22, 22}; }
inline constexpr QRect kHiddenLetterBox(42, 432, 22, 22);
inline constexpr QRect kOpenButton(8, 27, 92, 18);
inline constexpr QRect kSaveButton(113, 27, 92, 18);
// The palette's templates from the left: man, boulder, grass, diamond, eraser.
inline constexpr int kTemplateLefts[] = {240, 267, 295, 322, 349};
constexpr QRect TemplateBox(int left) { return {left, 26, 25, 20}; }
inline constexpr QRect kCurrentLabel(380, 26, 34, 20);
inline constexpr QRect kCurrentBox(414, 26, 25, 20);
inline constexpr QRect kLetterPlaceBox(440, 24, 25, 22);
inline constexpr QRect kCheckButton(452, 27, 86, 18);
inline constexpr QRect kPlayButton(546, 27, 86, 18);

// The board: cell c as the game draws it; slot 0 is a hidden box below.
constexpr QRect CellBox(int cell) {
    return {common::CellLeft(cell), common::CellTop(cell), common::kCellPixels,
            common::kCellPixels};
}
inline constexpr QRect kHiddenCellBox(69, 435, common::kCellPixels, common::kCellPixels);

// The bottom bar: the word's label and box, and the hint beside them.
inline constexpr QRect kWordLabel(6, 438, 169, 16);
inline constexpr QRect kWordBox(186, 437, 140, 22);
inline constexpr QRect kHint(336, 434, 305, 32);

// Below, what the word means in Chinese, under the word's label; then the teacher's recording of
// the word: what there is, under the word box, and the buttons to record, hear and delete it.
inline constexpr QRect kMeaningLabel(6, 472, 72, 16);
inline constexpr QRect kMeaningBox(80, 469, 98, 22);
inline constexpr QRect kRecordingStatus(186, 471, 222, 20);
inline constexpr QRect kRecordButton(414, 471, 70, 20);
inline constexpr QRect kHearRecordingButton(488, 471, 70, 20);
inline constexpr QRect kDeleteRecordingButton(562, 471, 70, 20);

// Text sizes in pixels: the client area's own face (8 points at 96 dpi, at which the two lines of
// the hint fit its 32 pixels), the word's label, the word box and the menus.
inline constexpr int kTextPixels = 11;
inline constexpr int kWordLabelPixels = 13;
inline constexpr int kWordBoxPixels = 12;
inline constexpr int kMenuPixels = 13;

// The layout drawn larger in a larger client area: as large as fits, a board cell a whole number
// of pixels (so every cell has the same size and the board stays a grid, as in the game), every
// other length the design length times the same factor, and the whole centred. Never smaller than
// the default size.
class Zoom {
  public:
    Zoom() = default;
    static Zoom ToFit(QSize room);

    int cellPixels() const { return cellPixels_; }
    // A design rect in client pixels; its edges are mapped, so rects that touch still touch.
    QRect Map(const QRect& design) const;
    int MapLength(int design) const;
    // The design point under a point of the client area.
    QPoint Design(QPoint at) const;

  private:
    int Scaled(int design) const;

    int cellPixels_ = common::kCellPixels;
    QPoint origin_;
};

}  // namespace editor::layout
