// Clicks, taps and swipes on the board as the arrow keys they stand for.
#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>
#include <functional>
#include <optional>

#include "game/rules/game_state.h"
#include "game/session/walk.h"

namespace shell {

class BoardView;

// A child who has not found the arrow keys, or plays on a touch screen, points at the board:
// - a press on a cell beside the man is that arrow going down, and letting go is its release, so
//   he walks, digs or pushes exactly as with the key;
// - a press on a farther cell of his row or column walks him there a step at a time, like an
//   arrow held down, until he arrives or the next step would dig, push or be refused;
// - a swipe on a touch screen is one arrow, the way the finger went; a short touch is a press.
// A press on the man himself, or on any other cell, does nothing; so does one on a card or the
// top bar, which are the board's children and answer for themselves.
class BoardPointer : public QObject {
    Q_OBJECT

  public:
    // state: the game the board shows. mayMove: whether arrows reach the game now.
    BoardPointer(BoardView* board, const rules::GameState& state, std::function<bool()> mayMove);

    bool eventFilter(QObject* watched, QEvent* event) override;

    bool walking() const { return walk_.has_value(); }

  signals:
    // Qt key numbers, as the keyboard would give them.
    void arrowPressed(int key);
    void arrowReleased(int key);

  private:
    // Returns whether the point was taken; a press there leaves the arrow held until Release.
    bool PressAt(QPointF at);
    void Release();
    void Swipe(QPointF from, QPointF to);
    void Step();
    void EndWalk();
    // The cell of the board itself under a point of the board: 0 over a card, the top bar or no
    // cell at all.
    int BareCellAt(QPointF at) const;

    BoardView* board_;
    const rules::GameState& state_;
    std::function<bool()> mayMove_;
    QTimer stepTimer_;
    std::optional<session::Walk> walk_;
    std::optional<int> held_;  // the arrow a press holds down, as a Qt key
    std::optional<QPointF> touchStart_;
};

}  // namespace shell
