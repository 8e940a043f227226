// The base of every panel that stands over the board until the child answers it: built when first
// needed, laid out in design pixels and zoomed with the picture, placed over the cells in front of
// everything, drawn as a cream card with a brown rim.
#pragma once

#include <QWidget>

#include "game/shell/scale.h"

class QLabel;

namespace shell {

class Card : public QWidget {
    Q_OBJECT

  public:
    // A hidden card over board, named for the tests and the look.
    Card(const QString& objectName, QWidget* board);

    // Lays the card out at scale, now and whenever it shows.
    void SetScale(const Scale& scale);
    const Scale& scale() const { return scale_; }
    // The window offers each key to the card that shows; true when the card took it.
    virtual bool TakeKey(int key);
    // Keeps the card off this cell (1 to 240) whenever it is placed; 0 for none.
    void KeepClearOf(int cell);

  protected:
    // Makes the controls once, before the card first shows: most runs never need them, and
    // start-up is the time a child waits.
    virtual void Build() = 0;
    // After the card was zoomed to a new scale, for what it draws at the scale itself.
    virtual void Rescaled() {}
    void EnsureBuilt();
    bool built() const { return built_; }
    // Places the card at its natural size over the cells, then shows it in front.
    void ShowOverBoard();
    // Puts the card where it belongs again, as its size may have changed.
    void Place();
    // A centred line in the card's brown and bold letters of pixelSize design pixels.
    QLabel* AddLabel(const QString& objectName, const QString& text, int pixelSize);

    void paintEvent(QPaintEvent* event) override;
    // A click on the card is the card's, never the board's under it.
    void mousePressEvent(QMouseEvent* event) override;

  private:
    // The board's cells, below the top bar, in window pixels.
    QRect Cells() const;
    // Zooms the card to the scale, or as much smaller as keeps it within the cells' height.
    void FitWithinCells();

    Scale scale_;
    bool built_ = false;
    int clearOf_ = 0;
};

}  // namespace shell
