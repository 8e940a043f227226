// The map of levels: every pack as rows of small pictures of its levels, numbered, a star on each
// level won and the next one to play marked, over the whole board. Arrows move the choice, Enter
// or a click plays the level, Escape closes the map.
#pragma once

#include <QWidget>
#include <filesystem>
#include <vector>

#include "game/session/packs.h"
#include "game/shell/level_thumbnail.h"
#include "game/shell/scale.h"

namespace shell {

class LevelMapView : public QWidget {
    Q_OBJECT

  public:
    LevelMapView(const Pictures& pictures, QWidget* board);

    // Opens over the board with the choice on map.start.
    void Open(session::LevelMap map);
    // Arrows, Enter, Space and Escape belong to the map while it is open.
    bool TakeKey(int key);
    // Covers the board drawn at scale; the map is laid out in design pixels and drawn at the scale.
    void SetScale(const Scale& scale);

    const session::LevelMap& levels() const { return map_; }
    session::MapSpot choice() const { return choice_; }
    // Where a level's tile shows now, in the map's own coordinates.
    QRect TileRect(session::MapSpot spot) const;

  signals:
    // The map has closed itself, with a level chosen or without.
    void chosen(const std::filesystem::path& level);
    void closed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    // Places the packs' headers and tiles one under another, in the scrolled content.
    void Lay();
    void MoveChoice(int across, int down);
    void ScrollTo(int y);
    void ScrollToChoice();
    void Take(session::MapSpot spot);
    void Close();
    // The levels' pictures, drawn for the screen's pixels at the scale.
    void DrawPictures();
    // Where a level's tile shows now, in design pixels.
    QRect DesignTileRect(session::MapSpot spot) const;
    // A point of the map's own coordinates in design pixels.
    QPoint Design(QPointF point) const;
    std::optional<session::MapSpot> SpotAt(const QPoint& point) const;
    QRect CloseRect() const;
    QRect ContentRect() const;

    void PaintTile(QPainter& painter, session::MapSpot spot, const QRect& tile) const;

    const Pictures& pictures_;
    Thumbnails thumbnails_;
    Scale scale_;
    session::LevelMap map_;
    std::vector<std::vector<QPixmap>> pictureOf_;  // by pack and level; null when no level
    std::vector<int> headerTop_;                   // by pack, in content coordinates
    std::vector<std::vector<QRect>> tiles_;        // by pack and level, in content coordinates
    int contentHeight_ = 0;
    int scroll_ = 0;
    session::MapSpot choice_;
    std::optional<session::MapSpot> pressed_;
};

}  // namespace shell
