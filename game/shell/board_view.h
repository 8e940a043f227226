// The window's client area: orange ground, background picture and the 240 board cells.
#pragma once

#include <QWidget>
#include <array>

#include "common/board_look.h"
#include "game/rules/game_state.h"
#include "game/shell/scale.h"
#include "level/board.h"

namespace shell {

class Pictures;

inline constexpr int kCellSize = common::kCellPixels;
inline constexpr int kBoardTop = common::kBoardTop;
// The client area at the default size, in design pixels.
inline constexpr QSize kClientSize(640, 431);

// Cell c (1 to 240) in client-area pixels at a scale.
QRect CellRect(int cell, const Scale& scale = {});

// One widget draws every cell: the cells of the board are not controls, and a change repaints
// only the cells whose picture changed, so an idle board costs nothing to show.
class BoardView : public QWidget {
    Q_OBJECT

  public:
    BoardView(const Pictures& pictures, QWidget* parent);

    // Schedules a repaint of every cell whose picture differs from what was last drawn.
    void Show(const rules::GameState& state);

    // Takes the size of the client area at scale and draws everything at it from now on.
    void SetScale(const Scale& scale);
    const Scale& scale() const { return scale_; }
    // The cell under a point of this widget; 0 where there is none.
    int CellAt(QPoint at) const;

  signals:
    // Once, after the first paint: the window is on screen.
    void firstPainted();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Pictures& pictures_;
    Scale scale_;
    std::array<rules::Picture, level::kSlotCount> shown_{};
    bool painted_ = false;
};

}  // namespace shell
