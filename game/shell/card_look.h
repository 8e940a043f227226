// What the panels over the board share, so the prompt, the welcome, the celebration and the map
// look like one family: a cream card with a brown rim, big bold words, round picture signs and
// stars a child can count.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <QWidget>
#include <vector>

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
QIcon SignIcon(Sign sign);

// A big button with a sign that never takes the focus: the arrows must keep moving the man, and
// the window hands the card its keys.
QPushButton* BigButton(const char* objectName, Sign sign, const QString& text, int pixelSize,
                       QWidget* parent);
QFont BoldFont(const QWidget* widget, int pixelSize);
// A label in the card's brown.
void MakeBrown(QWidget* label);

void PaintPanel(QPainter& painter, const QRectF& rect);
// A five-pointed star: gold when lit, a pale outline when still to be won.
void PaintStar(QPainter& painter, const QPointF& centre, double radius, bool lit);
// Places card at its natural size in the middle of the board's cells.
void CentreOverCells(QWidget* card);

// One star for each level of a pack, lit for those won, in rows a child can count along.
class StarRow : public QWidget {
    Q_OBJECT

  public:
    explicit StarRow(QWidget* parent);

    void SetStars(const std::vector<bool>& lit);
    const std::vector<bool>& stars() const { return lit_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // A long pack gets smaller stars, more to a row.
    int StarPixels() const;
    int PerRow() const;

    std::vector<bool> lit_;
};

}  // namespace shell::card
