// The cards' pictures are drawn here, big and plain, rather than read from files.
#include "game/shell/card_look.h"

#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "common/board_look.h"
#include "game/shell/board_view.h"

namespace shell::card {

namespace {

// A closed three-cornered path, filled with the painter's brush.
QPainterPath Triangle(QPointF a, QPointF b, QPointF c) {
    QPainterPath path(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    return path;
}

// Again and Back share orange, and Go and Done share green. Any value outside the signs comes out
// grey.
QColor SignColour(Sign sign) {
    switch (sign) {
        case Sign::Go: return QColor(46, 160, 67);
        case Sign::Again:
        case Sign::Back: return QColor(240, 140, 30);
        case Sign::Map: return QColor(52, 120, 200);
        case Sign::First: return QColor(150, 90, 200);
        case Sign::Done: return QColor(46, 160, 67);
    }
    return Qt::gray;
}

// The coordinates are in units of the sign's box, since SignIcon scales the painter to it. Filled
// shapes use the white brush with no pen. Stroked shapes switch to a white pen and no brush.
void PaintSymbol(QPainter& painter, Sign sign) {
    painter.setBrush(Qt::white);
    switch (sign) {
        case Sign::Go: painter.drawPath(Triangle({15, 10}, {30, 20}, {15, 30})); break;
        case Sign::Again:
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
            // Angles are in sixteenths of a degree. The arc starts at 100° and runs 280°, leaving
            // a gap near the top where the arrowhead goes.
            painter.drawArc(QRectF(10, 10, 20, 20), 100 * 16, 280 * 16);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawPath(Triangle({17, 4}, {25, 10}, {17, 16}));
            break;
        case Sign::Back:
            // An arrowhead pointing left, with a bar for its shaft.
            painter.drawPath(Triangle({9, 20}, {21, 9}, {21, 31}));
            painter.drawRect(QRectF(20, 16, 11, 8));
            break;
        case Sign::Map:
            // Four small rounded squares in a two-by-two grid.
            for (const QPointF corner :
                 {QPointF(10, 11), QPointF(21, 11), QPointF(10, 21), QPointF(21, 21)}) {
                painter.drawRoundedRect(QRectF(corner, QSizeF(9, 8)), 2, 2);
            }
            break;
        case Sign::First:
            // Drawn, not written: a font this large and bold is slow to open the first time.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(QPolygonF({QPointF(15, 14), QPointF(21, 10), QPointF(21, 30)}));
            painter.drawLine(QPointF(15, 30), QPointF(27, 30));
            break;
        case Sign::Done:
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(QPolygonF({QPointF(11, 21), QPointF(17, 27), QPointF(29, 13)}));
            break;
    }
}

// A size a card was built with, remembered on the object the first time the card is zoomed.
template <typename Size>
Size Design(QObject* object, const char* name, Size now) {
    // The first call stores now under name and returns it. Later calls return the stored value and
    // ignore now, so zooms never compound. A font of 20 zoomed to twice its size becomes 40, and
    // the next zoom again scales 20, not 40.
    const QVariant kept = object->property(name);
    if (kept.isValid()) return kept.value<Size>();
    object->setProperty(name, QVariant::fromValue(now));
    return now;
}

}  // namespace

QColor Brown() { return common::To<QColor>(common::kBrown); }

QColor Cream() { return QColor(255, 248, 220); }

// The pixmap is drawn at twice side and marked with a device pixel ratio of 2. It keeps a logical
// size of side and stays sharp on dense screens. With side 30, the pixmap is 60 by 60 and shows as
// 30 by 30.
QIcon SignIcon(Sign sign, int side) {
    QPixmap pixmap(side * 2, side * 2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(2.0 * side / kSignSize, 2.0 * side / kSignSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SignColour(sign));
    // The circle is inset by one unit so its antialiased edge is not cut off at the pixmap's
    // border.
    painter.drawEllipse(QRectF(1, 1, kSignSize - 2, kSignSize - 2));
    PaintSymbol(painter, sign);
    painter.end();
    pixmap.setDevicePixelRatio(2);
    return QIcon(pixmap);
}

QFont BoldFont(const QWidget* widget, int pixelSize) {
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// The icon size is set before SetSign, because SetSign draws the icon at that width. The minimum
// height leaves 16 design pixels beyond the sign, and Zoom scales it with the rest.
QPushButton* BigButton(const char* objectName, Sign sign, const QString& text, int pixelSize,
                       QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral(" ") + text, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setIconSize(QSize(kSignSize, kSignSize));
    SetSign(button, sign);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(BoldFont(button, pixelSize));
    button->setMinimumHeight(kSignSize + 16);
    return button;
}

// The sign is kept as a property so that Zoom can draw the icon again at the new icon size.
void SetSign(QPushButton* button, Sign sign) {
    button->setProperty("cardSign", static_cast<int>(sign));
    button->setIcon(SignIcon(sign, button->iconSize().width()));
}

// QLabel draws its text in the WindowText colour.
void MakeBrown(QWidget* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Brown());
    label->setPalette(palette);
}

// The rim is 3 design pixels wide. The rectangle is inset by half the pen so the whole stroke
// falls inside the widget. An alpha of 240 lets the board show faintly through.
void PaintPanel(QPainter& painter, const QRectF& rect, const Scale& scale) {
    painter.setRenderHint(QPainter::Antialiasing);
    const double pen = scale.MapF(3);
    painter.setPen(QPen(Brown(), pen));
    QColor fill = Cream();
    fill.setAlpha(240);
    painter.setBrush(fill);
    const double corner = scale.MapF(16);
    painter.drawRoundedRect(rect.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), corner, corner);
}

// The star has ten points, alternating between the full radius and 0.45 of it. The first point is
// straight up, and each point is 36° on from the last. save and restore hand the painter back
// unchanged.
void PaintStar(QPainter& painter, const QPointF& centre, double radius, bool lit) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? radius : radius * 0.45;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        star << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (lit) {
        painter.setPen(QPen(QColor(200, 120, 0), std::max(1.0, radius / 8), Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(QColor(255, 200, 40));
    } else {
        painter.setPen(QPen(QColor(205, 185, 150), std::max(1.0, radius / 8), Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(QColor(255, 255, 255, 140));
    }
    painter.drawPolygon(star);
    painter.restore();
}

namespace {

// From the bottom of the top bar to the bottom of the client area, over its full width.
QRect Cells(const Scale& scale) {
    const QSize client = scale.Map(kClientSize);
    const int top = scale.Map(kBoardTop);
    return QRect(0, top, client.width(), client.height() - top);
}

}  // namespace

// The card takes its natural size from its layout, then its centre is put on the cells' centre.
void CentreOverCells(QWidget* card, const Scale& scale) {
    card->adjustSize();
    QRect area = card->rect();
    area.moveCenter(Cells(scale).center());
    card->setGeometry(area);
}

// When the centred card would cover the kept area, four moves are tried: just above, below, left
// and right of it. Each is pushed back within the cells. A move that still overlaps after that is
// dropped. The one whose centre moved least wins. If all four overlap, the card stays centred.
void PlaceOverCellsClearOf(QWidget* card, const QRect& keepClear, const Scale& scale) {
    CentreOverCells(card, scale);
    const QRect centred = card->geometry();
    const QRect cells = Cells(scale);
    // A little of the board between the card and what it leaves in sight.
    const QRect clear =
        keepClear.adjusted(-scale.Map(4), -scale.Map(4), scale.Map(4), scale.Map(4));
    if (!centred.intersects(clear)) return;
    const auto within = [&](QRect area) {
        area.moveLeft(std::clamp(area.left(), cells.left(), cells.right() + 1 - area.width()));
        area.moveTop(std::clamp(area.top(), cells.top(), cells.bottom() + 1 - area.height()));
        return area;
    };
    const QRect ways[] = {
        within(centred.translated(0, clear.top() - centred.bottom() - 1)),
        within(centred.translated(0, clear.bottom() + 1 - centred.top())),
        within(centred.translated(clear.left() - centred.right() - 1, 0)),
        within(centred.translated(clear.right() + 1 - centred.left(), 0)),
    };
    std::optional<QRect> nearest;
    const auto distance = [&](const QRect& area) {
        return (area.center() - centred.center()).manhattanLength();
    };
    for (const QRect& way : ways) {
        if (way.intersects(clear)) continue;
        // On a tie the earlier move is kept, so above wins over below.
        if (!nearest || distance(way) < distance(*nearest)) nearest = way;
    }
    if (nearest) card->setGeometry(*nearest);
}

// The card and every widget inside it are zoomed from the design values recorded on their first
// zoom. Only fonts set explicitly with a pixel size are scaled, since a point-sized or inherited
// font has no pixel size to map.
void Zoom(QWidget* card, const Scale& scale) {
    QList<QWidget*> widgets = card->findChildren<QWidget*>();
    widgets.prepend(card);
    for (QWidget* widget : widgets) {
        if (widget->testAttribute(Qt::WA_SetFont) && widget->font().pixelSize() > 0) {
            QFont font = widget->font();
            font.setPixelSize(scale.Map(Design(widget, "designPixelSize", font.pixelSize())));
            widget->setFont(font);
        }
        // An icon is a fixed pixmap, so a button with a sign gets its icon drawn again at the new
        // size.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->setIconSize(scale.Map(Design(widget, "designIconSize", button->iconSize())));
            const QVariant sign = button->property("cardSign");
            if (sign.isValid()) SetSign(button, static_cast<Sign>(sign.toInt()));
        }
        // The design height is recorded even when it is zero, but only a positive one is applied.
        if (const int height = Design(widget, "designMinimumHeight", widget->minimumHeight());
            height > 0) {
            widget->setMinimumHeight(scale.Map(height));
        }
        if (auto* stars = qobject_cast<StarRow*>(widget)) stars->SetScale(scale);
    }
    for (QLayout* layout : card->findChildren<QLayout*>()) {
        // The margins' four sides, kept as a rectangle's four edges.
        const QMargins margins = layout->contentsMargins();
        const QRect kept = Design(layout, "designMargins",
                                  QRect(QPoint(margins.left(), margins.top()),
                                        QPoint(margins.right(), margins.bottom())));
        layout->setContentsMargins(scale.Map(kept.left()), scale.Map(kept.top()),
                                   scale.Map(kept.right()), scale.Map(kept.bottom()));
        // A spacing left to the style stays the style's.
        if (const int spacing = Design(layout, "designSpacing", layout->spacing()); spacing >= 0) {
            layout->setSpacing(scale.Map(spacing));
        }
    }
}

// The fixed vertical policy makes the row exactly as tall as its size hint.
StarRow::StarRow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("starRow"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// A new number of stars changes the size hint, hence updateGeometry before the repaint.
void StarRow::SetStars(const std::vector<bool>& lit) {
    lit_ = lit;
    updateGeometry();
    update();
}

void StarRow::SetScale(const Scale& scale) {
    scale_ = scale;
    updateGeometry();
    update();
}

// Up to 12 stars are drawn 28 design pixels wide, in one row of 12. More stars are drawn 16 wide,
// up to 20 a row.
int StarRow::StarPixels() const { return scale_.Map(lit_.size() <= 12 ? 28 : 16); }

int StarRow::PerRow() const { return lit_.size() <= 12 ? 12 : 20; }

// With 25 stars the rows hold 20, so the hint is 20 columns by 2 rows. Each star takes its width
// plus a 4 design pixel gap.
QSize StarRow::sizeHint() const {
    const int count = static_cast<int>(lit_.size());
    const int columns = std::min(count, PerRow());
    const int rows = (count + PerRow() - 1) / PerRow();
    const int step = StarPixels() + scale_.Map(4);
    return QSize(columns * step, rows * step);
}

// Each row is centred on its own count. Of 25 stars, the second row's 5 stand in the middle, not
// at the left.
void StarRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int count = static_cast<int>(lit_.size());
    const int step = StarPixels() + scale_.Map(4);
    for (int i = 0; i < count; ++i) {
        const int row = i / PerRow();
        const int inRow = std::min(count - row * PerRow(), PerRow());
        const double left = (width() - inRow * step) / 2.0;
        const QPointF centre(left + (i % PerRow() + 0.5) * step, (row + 0.5) * step);
        PaintStar(painter, centre, StarPixels() / 2.0, lit_[i]);
    }
}

}  // namespace shell::card
