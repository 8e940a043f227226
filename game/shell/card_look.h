// What the panels over the board share, so the prompt, the welcome, the celebration and the map
// look like one family: a cream card with a brown rim, big bold words, round picture signs and
// stars a child can count.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <QWidget>
#include <vector>

#include "game/shell/scale.h"

class QPainter;
class QPointF;
class QPushButton;
class QRectF;

namespace shell::card {

inline constexpr int kSignSize = 40;

QColor Brown();
QColor Cream();

// A round sign on a button, drawn for children who cannot read yet.
enum class Sign {
    Go,     // a green "go on" arrow
    Again,  // an orange arrow turning back on itself
    Back,   // an orange arrow pointing back
    Map,    // four little boards
    First,  // the number 1
    Done,   // a tick
};
// The sign side window pixels large, drawn at twice that so it stays smooth wherever it shows.
QIcon SignIcon(Sign sign, int side = kSignSize);

// A big button with a sign that never takes the focus: the arrows must keep moving the man, and
// the window hands the card its keys.
QPushButton* BigButton(const char* objectName, Sign sign, const QString& text, int pixelSize,
                       QWidget* parent);
// Gives a button a sign, drawn at the button's icon size; Zoom draws it again at a new one.
void SetSign(QPushButton* button, Sign sign);
QFont BoldFont(const QWidget* widget, int pixelSize);
// A label in the card's brown.
void MakeBrown(QWidget* label);

void PaintPanel(QPainter& painter, const QRectF& rect, const Scale& scale = {});
// A five-pointed star: gold when lit, a pale outline when still to be won.
void PaintStar(QPainter& painter, const QPointF& centre, double radius, bool lit);
// Places card at its natural size in the middle of the board's cells, drawn at scale.
void CentreOverCells(QWidget* card, const Scale& scale = {});
// As CentreOverCells, but moved as little as it takes to leave keepClear (window pixels, the
// board's) in sight: above or below it, else beside it; centred when nothing would do.
void PlaceOverCellsClearOf(QWidget* card, const QRect& keepClear, const Scale& scale = {});

// Lays a card out at a scale: every size it was built with at the default one (its text, its
// signs, its buttons' heights, its margins and spacing, its stars) is remembered on first use and
// multiplied ever after, so a card is written once, in design pixels.
void Zoom(QWidget* card, const Scale& scale);

// One star for each level of a pack, lit for those won, in rows a child can count along.
class StarRow : public QWidget {
    Q_OBJECT

  public:
    explicit StarRow(QWidget* parent);

    void SetStars(const std::vector<bool>& lit);
    const std::vector<bool>& stars() const { return lit_; }
    void SetScale(const Scale& scale);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // A long pack gets smaller stars, more to a row.
    int StarPixels() const;
    int PerRow() const;

    std::vector<bool> lit_;
    Scale scale_;
};

}  // namespace shell::card
