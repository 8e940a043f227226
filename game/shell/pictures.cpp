// Which resource file each picture of the game comes from.
#include "game/shell/pictures.h"

#include <QImageReader>
#include <QString>

// Outside any namespace, as the resource initialiser requires.
static void InitGameResources() { Q_INIT_RESOURCE(game); }

namespace shell {

namespace {

struct TileFile {
    rules::Picture picture;
    const char* file;
};

// Letters are named by number below; Empty has no file and draws nothing.
constexpr TileFile kTileFiles[] = {
    {rules::Picture::Grass, "grass.png"},
    {rules::Picture::Boulder, "boulder.png"},
    {rules::Picture::Diamond, "diamond.png"},
    {rules::Picture::Place, "place.png"},
    {rules::Picture::ManStart, "man_start.png"},
    {rules::Picture::Normal, "man_normal.png"},
    {rules::Picture::GoRight, "man_go_right.png"},
    {rules::Picture::GoLeft, "man_go_left.png"},
    {rules::Picture::PushRight, "man_push_right.png"},
    {rules::Picture::PushLeft, "man_push_left.png"},
};

QString FileOf(rules::Picture picture) {
    if (rules::IsLetter(picture)) {
        return QStringLiteral("letter_%1.png").arg(QChar(u'a' + rules::LetterNumber(picture) - 1));
    }
    for (const TileFile& entry : kTileFiles) {
        if (entry.picture == picture) return QString::fromLatin1(entry.file);
    }
    return {};
}

// The format is named, so the reader goes straight to its decoder instead of loading every
// installed image plugin to ask which of them knows the file.
QPixmap Load(const QString& file) {
    QImageReader reader(QStringLiteral(":/game/") + file,
                        file.endsWith(QLatin1String(".jpg")) ? "jpeg" : "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

Pictures::Pictures() {
    InitGameResources();
    background_ = Load(QStringLiteral("background.jpg"));
    topBar_ = Load(QStringLiteral("topbar.jpg"));
    hand_ = QCursor(Load(QStringLiteral("hand_cursor.png")), 12, 9);
    icon_ = QIcon(Load(QStringLiteral("icon.png")));
}

const QPixmap& Pictures::Of(rules::Picture picture) const {
    QPixmap& tile = tiles_[static_cast<int>(picture)];
    if (tile.isNull() && picture != rules::Picture::Empty) tile = Load(FileOf(picture));
    return tile;
}

}  // namespace shell
