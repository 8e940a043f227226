// artgen OUTPUT_ROOT: draws every picture of the game and the editor and writes them, with the
// resource lists that carry them into each program, under OUTPUT_ROOT/game and OUTPUT_ROOT/editor.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QString>
#include <QTextStream>
#include <cstdio>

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

QString LetterName(int k) { return QStringLiteral("letter_%1.png").arg(QChar('a' + k - 1)); }

QImage Tile(const QImage& argb) { return artgen::Indexed(argb, artgen::TilePalette()); }
QImage Small(const QImage& argb) { return artgen::Indexed(argb, artgen::ColoursOf(argb)); }

QList<Picture> GamePictures(const QImage& grass, const QImage& boulder,
                            const QList<QImage>& letters, const QImage& stickMan) {
    const QImage normal = Tile(artgen::ManNormal());
    const QImage goRight = Tile(artgen::ManGoRight());
    const QImage pushRight = Tile(artgen::ManPushRight());
    QList<Picture> pictures = {
        {"grass.png", grass},
        {"boulder.png", boulder},
        {"diamond.png", Tile(artgen::Diamond(true))},
        {"place.png", Tile(artgen::GamePlace())},
        {"man_start.png", normal},
        {"man_normal.png", normal},
        {"man_go_right.png", goRight},
        {"man_go_left.png", goRight.mirrored(true, false)},
        {"man_push_right.png", pushRight},
        {"man_push_left.png", pushRight.mirrored(true, false)},
        {"hand_cursor.png", Small(artgen::HandCursor())},
        {"icon.png", stickMan},
    };
    for (int k = 1; k <= 26; ++k) pictures.append({LetterName(k), letters[k - 1]});
    pictures.append({"background.jpg", artgen::PondBackground()});
    pictures.append({"topbar.jpg", artgen::TopBar()});
    return pictures;
}

QList<Picture> EditorPictures(const QImage& grass, const QImage& boulder,
                              const QList<QImage>& letters, const QImage& stickMan) {
    QList<Picture> pictures = {
        {"grass.png", grass},
        {"boulder.png", boulder},
        {"diamond.png", Tile(artgen::Diamond(false))},
        {"letter_place.png", Tile(artgen::EditorPlace())},
        {"man.png", stickMan},
        {"fish.png", Tile(artgen::Fish())},
        {"sky.png", Small(artgen::EditorSky())},
        {"eraser.png", Small(artgen::Eraser())},
        {"icon.png", Small(artgen::EditorIcon())},
    };
    for (int k = 1; k <= 26; ++k) pictures.append({LetterName(k), letters[k - 1]});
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

    // Pictures the two programs share are drawn once and written twice, so they cannot drift.
    const QImage grass = Tile(artgen::Grass());
    const QImage boulder = Tile(artgen::Boulder());
    const QImage stickMan = Tile(artgen::StickMan());
    QList<QImage> letters;
    for (int k = 1; k <= 26; ++k) letters.append(Tile(artgen::LetterKey(QChar('A' + k - 1))));

    const bool written =
        WriteFolder(root, "game", GamePictures(grass, boulder, letters, stickMan)) &&
        WriteFolder(root, "editor", EditorPictures(grass, boulder, letters, stickMan));
    return written ? 0 : 1;
}
