// artgen OUTPUT_ROOT: draws every picture of the game and the editor and writes them, with the
// resource lists that carry them into each program, under OUTPUT_ROOT/game and OUTPUT_ROOT/editor.
// The game's pictures and both icons are drawn at 1×, 2×, 3× and 4×.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QString>
#include <QTextStream>
#include <cstdio>

#include "game/family/faces.h"
#include "level/tile.h"
#include "tools/artgen/faces.h"
#include "tools/artgen/figures.h"
#include "tools/artgen/pixel_art.h"
#include "tools/artgen/pond.h"
#include "tools/artgen/tiles.h"
#include "tools/artgen/top_bar.h"

namespace {

struct Picture {
    QString name;
    QImage image;
};

// The drawing at 1× keeps the plain name; the others are named as Qt names high-density
// pictures: "grass@2x.png".
QString AtScale(const QString& name, int scale) {
    if (scale == 1) return name;
    const qsizetype dot = name.lastIndexOf('.');
    return name.left(dot) + QStringLiteral("@%1x").arg(scale) + name.mid(dot);
}

QString LetterName(int k) {
    return QString::fromStdString(level::LetterPictureName(k)) + QStringLiteral(".png");
}

QImage Tile(const QImage& argb) { return artgen::Indexed(argb, artgen::TilePalette()); }
QImage Small(const QImage& argb) { return artgen::Indexed(argb, artgen::ColoursOf(argb)); }

// Pictures the two programs share are drawn once and written twice, so they cannot drift.
struct Shared {
    explicit Shared(int scale)
        : grass(Tile(artgen::Grass(scale))),
          boulder(Tile(artgen::Boulder(scale))),
          stickMan(Tile(artgen::StickMan(scale))) {
        for (int k = 1; k <= 26; ++k) {
            letters.append(Tile(artgen::LetterKey(QChar(level::UpperLetterOf(k)), scale)));
        }
    }
    QImage grass;
    QImage boulder;
    QImage stickMan;
    QList<QImage> letters;
};

// Every picture of the game at one scale; the game picks the scale that fits its window.
QList<Picture> GamePictures(const Shared& shared, int scale) {
    const QImage normal = Tile(artgen::ManNormal(scale));
    const QImage goRight = Tile(artgen::ManGoRight(scale));
    const QImage pushRight = Tile(artgen::ManPushRight(scale));
    QList<Picture> pictures = {
        {"grass.png", shared.grass},
        {"boulder.png", shared.boulder},
        {"diamond.png", Tile(artgen::Diamond(true, scale))},
        {"place.png", Tile(artgen::GamePlace(scale))},
        {"man_start.png", normal},
        {"man_normal.png", normal},
        {"man_go_right.png", goRight},
        {"man_go_left.png", goRight.mirrored(true, false)},
        {"man_push_right.png", pushRight},
        {"man_push_left.png", pushRight.mirrored(true, false)},
        {"hand_cursor.png", Small(artgen::HandCursor(scale))},
        {"icon.png", shared.stickMan},
    };
    for (int k = 1; k <= 26; ++k) pictures.append({LetterName(k), shared.letters[k - 1]});
    pictures.append({"background.jpg", artgen::PondBackground(scale)});
    pictures.append({"topbar.jpg", artgen::TopBar(scale)});
    for (int k = 0; k < static_cast<int>(family::kFaces.size()); ++k) {
        pictures.append({QString::fromStdString(family::FaceFile(k)), artgen::Face(k, scale)});
    }
    for (Picture& picture : pictures) picture.name = AtScale(picture.name, scale);
    return pictures;
}

// The editor shows its pictures at 1× and enlarges them itself; only its icon, which the desktop
// shows at many sizes, is drawn at every scale.
QList<Picture> EditorPictures(const Shared& shared) {
    QList<Picture> pictures = {
        {"grass.png", shared.grass},
        {"boulder.png", shared.boulder},
        {"diamond.png", Tile(artgen::Diamond(false, 1))},
        {"letter_place.png", Tile(artgen::EditorPlace(1))},
        {"man.png", shared.stickMan},
        {"fish.png", Tile(artgen::Fish(1))},
        {"sky.png", Small(artgen::EditorSky(1))},
        {"eraser.png", Small(artgen::Eraser(1))},
    };
    for (int scale : artgen::kScales) {
        pictures.append({AtScale("icon.png", scale), Small(artgen::EditorIcon(scale))});
    }
    for (int k = 1; k <= 26; ++k) pictures.append({LetterName(k), shared.letters[k - 1]});
    return pictures;
}

bool WriteFolder(const QString& root, const QString& program, const QList<Picture>& pictures) {
    const QDir folder(root + "/" + program);
    if (!QDir().mkpath(folder.path())) return false;
    QString qrc;
    QTextStream list(&qrc);
    list << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/" << program << "\">\n";
    for (const Picture& picture : pictures) {
        const QString path = folder.filePath(picture.name);
        const bool jpeg = picture.name.endsWith(".jpg");
        if (!picture.image.save(path, jpeg ? "JPG" : "PNG", jpeg ? 92 : -1)) {
            std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
            return false;
        }
        list << "    <file>" << picture.name << "</file>\n";
    }
    list << "</qresource>\n</RCC>\n";
    QFile file(folder.filePath(program + ".qrc"));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(qrc.toUtf8()) == qrc.toUtf8().size();
}

}  // namespace

int main(int argc, char** argv) {
    // No display is needed: the pictures are painted into memory only.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen OUTPUT_ROOT\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);

    QList<Picture> game;
    for (int scale : artgen::kScales) game += GamePictures(Shared(scale), scale);
    const bool written =
        WriteFolder(root, "game", game) && WriteFolder(root, "editor", EditorPictures(Shared(1)));
    return written ? 0 : 1;
}
