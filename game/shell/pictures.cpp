// Which resource file each picture of the game comes from.
#include "game/shell/pictures.h"

#include <QString>

// Outside any namespace, as the resource initialiser requires.
static void InitGameResources() { Q_INIT_RESOURCE(game); }

namespace shell {

namespace {

struct TileFile {
    rules::Picture picture;
    const char* file;
};

// Empty has no entry: its pixmap stays null. Letters are added by number below.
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

QPixmap Load(const QString& file) { return QPixmap(QStringLiteral(":/game/") + file); }

}  // namespace

Pictures::Pictures() {
    InitGameResources();
    for (const TileFile& entry : kTileFiles) {
        tiles_[static_cast<int>(entry.picture)] = Load(QString::fromLatin1(entry.file));
    }
    for (int k = 1; k <= 26; ++k) {
        const QString file = QStringLiteral("letter_%1.png").arg(QChar(u'a' + k - 1));
        tiles_[static_cast<int>(rules::LetterPicture(k))] = Load(file);
    }
    background_ = Load(QStringLiteral("background.jpg"));
    topBar_ = Load(QStringLiteral("topbar.jpg"));
    hand_ = QCursor(Load(QStringLiteral("hand_cursor.png")), 12, 9);
    icon_ = QIcon(Load(QStringLiteral("icon.png")));
}

}  // namespace shell
