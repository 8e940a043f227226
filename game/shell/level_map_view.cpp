// The map's layout and drawing: one widget paints every tile, so fifty levels open at once.
#include "game/shell/level_map_view.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "game/shell/board_view.h"
#include "game/shell/card_look.h"
#include "game/shell/pictures.h"
#include "game/shell/word_picture.h"

namespace shell {

namespace {

// The cell size, in pixels, given to the thumbnail maker for each level's board picture.
constexpr int kThumbnailCell = 5;
constexpr int kColumns = 5;
constexpr int kTileWidth = 112;
constexpr int kTileHeight = 106;
constexpr int kGap = 10;
constexpr int kWidth = kClientSize.width();
constexpr int kHeight = kClientSize.height();
// Five tiles and four gaps take 5 × 112 + 4 × 10 = 600 design pixels; each side margin is half of
// whatever width is left, which centres the grid.
constexpr int kSide = (kWidth - kColumns * kTileWidth - (kColumns - 1) * kGap) / 2;
constexpr int kTitleHeight = 52;
constexpr int kHintHeight = 26;
constexpr int kHeaderHeight = 36;
// One wheel notch, 120 units of angle delta, scrolls 60 design pixels.
constexpr int kWheelStep = 60;

const QColor kOrange(255, 140, 0);
const QColor kGreen(46, 160, 67);

// The pack's own title when it has one; otherwise its name, decoded from the file system's
// encoding.
QString PackTitle(const session::Pack& pack) {
    if (!pack.title.empty()) return QString::fromStdString(pack.title);
    return QFile::decodeName(QByteArray::fromStdString(session::PackName(pack)));
}

// pack is used as an index without a check, so it must be a valid pack index.
int LevelCount(const session::LevelMap& map, int pack) {
    return static_cast<int>(map.packs[pack].levels.size());
}

}  // namespace

LevelMapView::LevelMapView(const Pictures& pictures, QWidget* board)
    : QWidget(board), pictures_(pictures), thumbnails_(pictures, kThumbnailCell) {
    setObjectName(QStringLiteral("levelMap"));
    setMouseTracking(true);
    hide();
}

void LevelMapView::Open(session::LevelMap map) {
    map_ = std::move(map);
    // Order matters here. The pictures and the layout must exist before ScrollToChoice reads
    // tiles_ and headerTop_. An empty map gets a default spot, and both ScrollToChoice and
    // MoveChoice return early on an empty map.
    DrawPictures();
    setGeometry(parentWidget()->rect());
    Lay();
    choice_ = map_.packs.empty() ? session::MapSpot{} : map_.start;
    scroll_ = 0;
    ScrollToChoice();
    show();
    raise();
    update();
}

// An unchanged scale does nothing. While hidden, only the scale is kept, because Open redraws the
// pictures at whatever scale is current.
void LevelMapView::SetScale(const Scale& scale) {
    if (scale == scale_) return;
    scale_ = scale;
    if (!isVisible()) return;
    DrawPictures();
    setGeometry(parentWidget()->rect());
    update();
}

void LevelMapView::DrawPictures() {
    pictureOf_.clear();
    // Thumbnails are drawn for device pixels at this scale, so they stay sharp once painted under
    // painter.scale.
    const qreal ratio = devicePixelRatioF() * scale_.factor();
    for (const session::Pack& pack : map_.packs) {
        std::vector<QPixmap>& pictures = pictureOf_.emplace_back();
        for (const session::PackLevel& level : pack.levels) {
            // A level with no board gets a null pixmap; PaintTile draws that as a grey tile with a
            // question mark.
            pictures.push_back(level.board ? thumbnails_.Of(*level.board, ratio) : QPixmap());
        }
    }
}

// Converts widget pixels back to design pixels, the units of the layout and of every hit test.
QPoint LevelMapView::Design(QPointF point) const { return (point / scale_.factor()).toPoint(); }

// The layout is in design pixels, measured from the content area's top rather than the widget's.
// Each pack has a 36-pixel header, then rows of five tiles 116 apart, then a 10-pixel gap. For
// example, 12 levels make 3 rows: 3 × 116 + 10 = 358 below the header, so the next header falls at
// 36 + 358 = 394.
void LevelMapView::Lay() {
    headerTop_.clear();
    tiles_.clear();
    int y = 0;
    for (int p = 0; p < static_cast<int>(map_.packs.size()); ++p) {
        headerTop_.push_back(y);
        y += kHeaderHeight;
        std::vector<QRect>& tiles = tiles_.emplace_back();
        const int count = LevelCount(map_, p);
        for (int i = 0; i < count; ++i) {
            tiles.emplace_back(kSide + (i % kColumns) * (kTileWidth + kGap),
                               y + (i / kColumns) * (kTileHeight + kGap), kTileWidth, kTileHeight);
        }
        // (count + 4) / 5 rounds the row count up; a pack with no levels takes only its header and
        // one gap.
        y += (count + kColumns - 1) / kColumns * (kTileHeight + kGap) + kGap;
    }
    // The full height of all packs, which bounds the scrolling.
    contentHeight_ = y;
}

QRect LevelMapView::ContentRect() const {
    // The scrolling band lies between the title strip and the hint line at the bottom.
    return QRect(0, kTitleHeight, kWidth, kHeight - kTitleHeight - kHintHeight);
}

QRect LevelMapView::CloseRect() const { return QRect(kWidth - 48, 8, 38, 38); }

// Shifts a tile from content coordinates to window design coordinates: down by the content's top,
// up by the scroll.
QRect LevelMapView::DesignTileRect(session::MapSpot spot) const {
    return tiles_[spot.pack][spot.level].translated(0, ContentRect().top() - scroll_);
}

QRect LevelMapView::TileRect(session::MapSpot spot) const {
    return scale_.Map(DesignTileRect(spot));
}

std::optional<session::MapSpot> LevelMapView::SpotAt(const QPoint& point) const {
    // Points outside the content band hit nothing, so a tile scrolled under the title or the hint
    // line cannot be clicked. Otherwise every tile is tested in turn.
    if (!ContentRect().contains(point)) return std::nullopt;
    for (int p = 0; p < static_cast<int>(tiles_.size()); ++p) {
        for (int i = 0; i < static_cast<int>(tiles_[p].size()); ++i) {
            if (DesignTileRect({p, i}).contains(point)) return session::MapSpot{p, i};
        }
    }
    return std::nullopt;
}

void LevelMapView::ScrollTo(int y) {
    // most is how far the content runs past the view. When the map fits, most is 0 and the scroll
    // stays at 0.
    const int most = std::max(0, contentHeight_ - ContentRect().height());
    scroll_ = std::clamp(y, 0, most);
    update();
}

void LevelMapView::ScrollToChoice() {
    if (map_.packs.empty()) return;
    const QRect tile = tiles_[choice_.pack][choice_.level];
    // A first row brings its pack's name into view with it.
    const int top = choice_.level < kColumns ? headerTop_[choice_.pack] : tile.top() - kGap;
    const int bottom = tile.bottom() + kGap;
    // Scrolls only as far as needed: to the top edge when the tile is above the view, or until its
    // bottom meets the view's bottom when it is below. A tile already in view does not move.
    if (top < scroll_) {
        ScrollTo(top);
    } else if (bottom > scroll_ + ContentRect().height()) {
        ScrollTo(bottom - ContentRect().height());
    }
}

void LevelMapView::MoveChoice(int across, int down) {
    if (map_.packs.empty()) return;
    session::MapSpot spot = choice_;
    const int packs = static_cast<int>(map_.packs.size());
    if (across != 0) {
        // Left and right run on through the packs, as the levels follow one another.
        spot.level += across;
        // Stepping left from a pack's first level goes to the previous pack's last level; stepping
        // right past the last level goes to the next pack's first. At the map's two ends, the
        // clamp holds the choice in place.
        if (spot.level < 0 && spot.pack > 0) {
            --spot.pack;
            spot.level = LevelCount(map_, spot.pack) - 1;
        } else if (spot.level >= LevelCount(map_, spot.pack) && spot.pack + 1 < packs) {
            ++spot.pack;
            spot.level = 0;
        }
        spot.level = std::clamp(spot.level, 0, LevelCount(map_, spot.pack) - 1);
    } else if (down > 0) {
        const int count = LevelCount(map_, spot.pack);
        const int column = spot.level % kColumns;
        // Down goes to the same column in the next row when that row reaches it. Otherwise, if a
        // shorter last row lies below, it goes to the pack's last level; otherwise it enters the
        // next pack's first row. For example, with 12 levels, level 7 (row 1) cannot go to 12, and
        // row 1 is before row 2, so it goes to 11.
        if (spot.level + kColumns < count) {
            spot.level += kColumns;
        } else if (spot.level / kColumns < (count - 1) / kColumns) {
            spot.level = count - 1;  // the last row is short
        } else if (spot.pack + 1 < packs) {
            ++spot.pack;
            spot.level = std::min(column, LevelCount(map_, spot.pack) - 1);
        }
    } else if (down < 0) {
        const int column = spot.level % kColumns;
        if (spot.level >= kColumns) {
            spot.level -= kColumns;
        } else if (spot.pack > 0) {
            --spot.pack;
            const int count = LevelCount(map_, spot.pack);
            // Up from a first row lands on the previous pack's last row in the same column, held
            // to its last level. For example, with 12 levels and column 3: (11 / 5) × 5 + 3 = 13,
            // so the choice becomes 11.
            spot.level = std::min((count - 1) / kColumns * kColumns + column, count - 1);
        }
    }
    // At an edge with nowhere to go, there is no scroll and no repaint.
    if (spot == choice_) return;
    choice_ = spot;
    ScrollToChoice();
    update();
}

bool LevelMapView::TakeKey(int key) {
    // Keys are only taken while the map is shown. Every key the map uses returns true, Enter on an
    // empty map included, so those keys stop here.
    if (!isVisible()) return false;
    switch (key) {
        case Qt::Key_Left: MoveChoice(-1, 0); return true;
        case Qt::Key_Right: MoveChoice(+1, 0); return true;
        case Qt::Key_Up: MoveChoice(0, -1); return true;
        case Qt::Key_Down: MoveChoice(0, +1); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (!map_.packs.empty()) Take(choice_);
            return true;
        case Qt::Key_Escape: Close(); return true;
        default: return false;
    }
}

void LevelMapView::Take(session::MapSpot spot) {
    // The map is hidden before the signal goes out, so whatever answers it finds the map already
    // closed.
    hide();
    emit chosen(map_.packs[spot.pack].levels[spot.level].path);
}

void LevelMapView::Close() {
    hide();
    emit closed();
}

void LevelMapView::mousePressEvent(QMouseEvent* event) {
    // A press on a tile chooses it at once; the tile is taken only if the release lands on the
    // same tile.
    pressed_ = SpotAt(Design(event->position()));
    if (pressed_) {
        choice_ = *pressed_;
        update();
    }
}

void LevelMapView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = Design(event->position());
    // The close spot is checked on release alone, so a press anywhere followed by a release on it
    // still closes the map.
    if (CloseRect().contains(at)) {
        Close();
        return;
    }
    const std::optional<session::MapSpot> spot = SpotAt(at);
    // A press on one tile and a release elsewhere only leaves the first tile chosen.
    if (spot && spot == pressed_) Take(*spot);
    pressed_.reset();
}

void LevelMapView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = Design(event->position());
    if (SpotAt(at) || CloseRect().contains(at)) {
        // The hand cursor, drawn at the current scale, shows over tiles and the close button.
        setCursor(pictures_.hand(scale_));
    } else {
        unsetCursor();
    }
}

void LevelMapView::wheelEvent(QWheelEvent* event) {
    // A positive delta, the wheel turned away from the user, scrolls toward the top; ScrollTo
    // clamps the result.
    ScrollTo(scroll_ - event->angleDelta().y() * kWheelStep / 120);
}

void LevelMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is drawn in design pixels.
    painter.scale(scale_.factor(), scale_.factor());
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(255, 236, 190));
    sky.setColorAt(1, QColor(255, 214, 160));
    painter.fillRect(QRect(QPoint(0, 0), kClientSize), sky);

    QFont titleFont = card::BoldFont(this, 26);
    painter.setFont(titleFont);
    painter.setPen(card::Brown());
    painter.drawText(QRect(0, 0, kWidth, kTitleHeight), Qt::AlignCenter,
                     QStringLiteral("关卡地图"));
    const QRect close = CloseRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 90, 60));
    painter.drawEllipse(close);
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(close.center() + QPoint(-8, -8), close.center() + QPoint(8, 8));
    painter.drawLine(close.center() + QPoint(-8, 8), close.center() + QPoint(8, -8));

    QFont hintFont = font();
    hintFont.setPixelSize(13);
    painter.setFont(hintFont);
    painter.setPen(card::Brown());
    painter.drawText(QRect(0, kHeight - kHintHeight, kWidth, kHintHeight), Qt::AlignCenter,
                     QStringLiteral("方向键选关，回车键开始，Esc 键返回"));

    const QRect content = ContentRect();
    painter.setClipRect(content);
    // The map is drawn in content coordinates shifted by the scroll. The clip keeps it out of the
    // title strip and the hint line.
    painter.translate(0, content.top() - scroll_);
    const QFont headerFont = card::BoldFont(this, 19);
    const QFont countFont = card::BoldFont(this, 16);
    for (int p = 0; p < static_cast<int>(map_.packs.size()); ++p) {
        const session::Pack& pack = map_.packs[p];
        const QRect header(kSide, headerTop_[p], kWidth - 2 * kSide, kHeaderHeight);
        // Only headers at least partly in view are drawn.
        if (header.bottom() >= scroll_ && header.top() <= scroll_ + content.height()) {
            painter.setFont(headerFont);
            painter.setPen(card::Brown());
            painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, PackTitle(pack));
            painter.setFont(countFont);
            const QString count =
                QStringLiteral("%1 / %2").arg(pack.wonCount()).arg(pack.levels.size());
            const QRect countRect = header.adjusted(0, 0, -4, 0);
            painter.drawText(countRect, Qt::AlignRight | Qt::AlignVCenter, count);
            const int countWidth = painter.fontMetrics().horizontalAdvance(count);
            // The star sits left of the won count: the count's right edge, minus its text width,
            // minus 16.
            card::PaintStar(painter,
                            QPointF(countRect.right() - countWidth - 16, header.center().y()), 11,
                            true);
        }
        for (int i = 0; i < static_cast<int>(pack.levels.size()); ++i) {
            const QRect& tile = tiles_[p][i];
            // Tiles entirely out of view are skipped.
            if (tile.bottom() < scroll_ || tile.top() > scroll_ + content.height()) continue;
            PaintTile(painter, {p, i}, tile);
        }
    }
    // Back to plain design scale, without clip or scroll, so the bar is drawn over the content's
    // right edge.
    painter.resetTransform();
    painter.scale(scale_.factor(), scale_.factor());
    painter.setClipping(false);
    // The bar appears only when the map is taller than the view, which also keeps the division
    // below off zero.
    if (contentHeight_ > content.height()) {
        // How far down the map is, for the adult who wonders whether there is more.
        const double shown = static_cast<double>(content.height()) / contentHeight_;
        const int barHeight = std::max(24, static_cast<int>(content.height() * shown));
        const int barTop =
            content.top() +
            static_cast<int>((content.height() - barHeight) *
                             (static_cast<double>(scroll_) / (contentHeight_ - content.height())));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(128, 64, 0, 110));
        painter.drawRoundedRect(QRect(kWidth - 9, barTop, 5, barHeight), 2, 2);
    }
}

void LevelMapView::PaintTile(QPainter& painter, session::MapSpot spot, const QRect& tile) const {
    const session::PackLevel& level = map_.packs[spot.pack].levels[spot.level];
    // The chosen tile gets an orange halo 5 pixels wide, and the next level to play gets a 4-pixel
    // green border; one tile can have both.
    const bool chosen = spot == choice_;
    const bool next = map_.next == spot;
    if (chosen) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kOrange);
        painter.drawRoundedRect(QRectF(tile).adjusted(-5, -5, 5, 5), 14, 14);
    }
    painter.setPen(QPen(next ? kGreen : card::Brown(), next ? 4 : 2));
    painter.setBrush(chosen ? QColor(255, 252, 232) : card::Cream());
    painter.drawRoundedRect(QRectF(tile).adjusted(1, 1, -1, -1), 10, 10);

    const QSize size = thumbnails_.size();
    // The picture is centred across the tile, 7 pixels below its top.
    const QRect picture(tile.left() + (tile.width() - size.width()) / 2, tile.top() + 7,
                        size.width(), size.height());
    const QPixmap& thumbnail = pictureOf_[spot.pack][spot.level];
    if (!thumbnail.isNull()) {
        painter.drawPixmap(picture.topLeft(), thumbnail);
        // The word's picture over the board's lower right: a child who cannot read the word
        // still knows the level by what it spells.
        const int side = picture.height() * 3 / 4;
        DrawWordPicture(painter, QRect(picture.right() - side, picture.bottom() - side, side, side),
                        map_.packs[spot.pack].levels[spot.level].picture);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 190, 170));
        painter.drawRect(picture);
        painter.setPen(Qt::white);
        painter.setFont(card::BoldFont(this, 34));
        painter.drawText(picture, Qt::AlignCenter, QStringLiteral("?"));
    }

    const int below = picture.bottom() + 4;
    // The level number's disc sits in a 34-wide strip at the tile's left, below the picture.
    const QRect number(tile.left() + 8, below, 34, tile.bottom() - below - 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(next ? kGreen : card::Brown());
    painter.drawEllipse(QRectF(number.center().x() - 15, number.center().y() - 15, 30, 30));
    painter.setPen(Qt::white);
    // Numbers from 100 up get a smaller font, so three digits fit the 30-pixel disc.
    painter.setFont(card::BoldFont(this, spot.level + 1 < 100 ? 18 : 13));
    painter.drawText(QRectF(number.center().x() - 15, number.center().y() - 15, 30, 30),
                     Qt::AlignCenter, QString::number(spot.level + 1));
    if (next) {
        // The way on: a green arrow beside the number.
        const QPointF at(tile.center().x() + 2, number.center().y());
        QPolygonF arrow({at + QPointF(-7, -10), at + QPointF(9, 0), at + QPointF(-7, 10)});
        painter.setPen(Qt::NoPen);
        painter.setBrush(kGreen);
        painter.drawPolygon(arrow);
    }
    // The star is filled for a won level and left empty otherwise.
    card::PaintStar(painter, QPointF(tile.right() - 22, number.center().y()), 15, level.won);
}

}  // namespace shell
