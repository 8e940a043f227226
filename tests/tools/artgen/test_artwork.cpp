// Checks the committed pictures of both programs against the rules the windows rely on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace {

QImage Load(const QString& relative) {
    const QImage image(QStringLiteral(ASSETS_DIR "/") + relative);
    return image.convertToFormat(QImage::Format_ARGB32);
}

QStringList Letters(const QString& program) {
    QStringList names;
    for (char c = 'a'; c <= 'z'; ++c)
        names << QStringLiteral("%1/letter_%2.png").arg(program).arg(c);
    return names;
}

// Every 32 × 32 picture a program puts into a board cell or a palette box.
QStringList GameTiles() {
    return QStringList{"game/grass.png",        "game/boulder.png",     "game/diamond.png",
                       "game/place.png",        "game/man_start.png",   "game/man_normal.png",
                       "game/man_go_right.png", "game/man_go_left.png", "game/man_push_right.png",
                       "game/man_push_left.png"} +
           Letters("game");
}
QStringList EditorTiles() {
    return QStringList{"editor/grass.png",        "editor/boulder.png", "editor/diamond.png",
                       "editor/letter_place.png", "editor/man.png",     "editor/fish.png"} +
           Letters("editor");
}

int Transparent(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) == 0;
    }
    return count;
}

bool OnlyWholeAlpha(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            if (alpha != 0 && alpha != 255) return false;
        }
    }
    return true;
}

const QSet<QRgb> kPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// The opaque colours of a picture that are not in `allowed`, as text for the failure message.
QString Stray(const QImage& image, const QSet<QRgb>& allowed) {
    QStringList stray;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) != 0 && !allowed.contains(pixel)) {
                stray << QStringLiteral("(%1,%2)=#%3").arg(x).arg(y).arg(pixel, 8, 16);
            }
        }
    }
    return stray.mid(0, 5).join(' ');
}

TEST(Artwork, EveryPictureHasItsSize) {
    const struct {
        QString name;
        QSize size;
    } pictures[] = {
        {"game/background.jpg", {646, 435}}, {"game/topbar.jpg", {646, 53}},
        {"game/hand_cursor.png", {32, 32}},  {"game/icon.png", {32, 32}},
        {"editor/icon.png", {20, 20}},       {"editor/sky.png", {32, 32}},
        {"editor/eraser.png", {32, 32}},
    };
    for (const auto& picture : pictures) {
        EXPECT_EQ(Load(picture.name).size(), picture.size) << picture.name.toStdString();
    }
    for (const QString& name : GameTiles() + EditorTiles()) {
        EXPECT_EQ(Load(name).size(), QSize(32, 32)) << name.toStdString();
    }
}

TEST(Artwork, TilesUseOnlyThePaletteAndAOneBitMask) {
    for (const QString& name : GameTiles() + EditorTiles() + QStringList{"game/icon.png"}) {
        const QImage image = Load(name);
        EXPECT_TRUE(OnlyWholeAlpha(image)) << name.toStdString();
        EXPECT_EQ(Stray(image, kPalette), QString()) << name.toStdString();
    }
}

TEST(Artwork, CursorAndEditorIconHaveAOneBitMask) {
    const QImage cursor = Load("game/hand_cursor.png");
    EXPECT_TRUE(OnlyWholeAlpha(cursor));
    EXPECT_EQ(Stray(cursor, {qRgb(0, 0, 0), qRgb(255, 255, 255)}), QString());
    // The hot spot must lie on the hand, or a click at the fingertip would miss.
    EXPECT_EQ(qAlpha(cursor.pixel(12, 9)), 255);
    EXPECT_EQ(qAlpha(cursor.pixel(12, 8)), 0);
    EXPECT_TRUE(OnlyWholeAlpha(Load("editor/icon.png")));
    EXPECT_GT(Transparent(Load("editor/icon.png")), 0);
}

TEST(Artwork, TransparencyShowsWhatLiesBehindOnlyWhereItShould) {
    // How much of each drawing is meant to let the pond show through; ours may stray by 15 %.
    const struct {
        QString name;
        int transparent;
    } tiles[] = {
        {"game/boulder.png", 400},      {"game/diamond.png", 480},
        {"editor/diamond.png", 480},    {"game/man_normal.png", 544},
        {"game/man_go_right.png", 660}, {"game/man_push_right.png", 612},
        {"editor/man.png", 662},        {"editor/fish.png", 350},
    };
    for (const auto& tile : tiles) {
        const int count = Transparent(Load(tile.name));
        EXPECT_NEAR(count, tile.transparent, tile.transparent * 0.15) << tile.name.toStdString();
    }
    for (const QString& name : QStringList{"game/grass.png", "editor/grass.png", "game/place.png"} +
                                   Letters("game") + Letters("editor")) {
        EXPECT_EQ(Transparent(Load(name)), 0) << name.toStdString();
    }
}

TEST(Artwork, EditorLetterPlaceIsClearOnlyOnItsOuterRing) {
    const QImage place = Load("editor/letter_place.png");
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool ring = x == 0 || y == 0 || x == 31 || y == 31;
            EXPECT_EQ(qAlpha(place.pixel(x, y)), ring ? 0 : 255) << x << "," << y;
        }
    }
}

TEST(Artwork, LeftHandPicturesMirrorTheRightHandOnes) {
    EXPECT_EQ(Load("game/man_go_left.png"), Load("game/man_go_right.png").mirrored(true, false));
    EXPECT_EQ(Load("game/man_push_left.png"),
              Load("game/man_push_right.png").mirrored(true, false));
}

TEST(Artwork, SharedDrawingsHaveTheSamePixels) {
    QList<std::pair<QString, QString>> pairs = {
        {"game/man_start.png", "game/man_normal.png"},
        {"game/icon.png", "editor/man.png"},
        {"game/grass.png", "editor/grass.png"},
        {"game/boulder.png", "editor/boulder.png"},
    };
    for (int k = 0; k < 26; ++k) pairs.append({Letters("game")[k], Letters("editor")[k]});
    for (const auto& [a, b] : pairs) {
        EXPECT_EQ(Load(a), Load(b)) << a.toStdString() << " vs " << b.toStdString();
    }
}

TEST(Artwork, EachProgramTellsEveryTileApart) {
    for (QStringList tiles : {GameTiles(), EditorTiles()}) {
        // The starting man is meant to look like the standing one.
        tiles.removeOne("game/man_start.png");
        for (int i = 0; i < tiles.size(); ++i) {
            for (int j = i + 1; j < tiles.size(); ++j) {
                EXPECT_NE(Load(tiles[i]), Load(tiles[j]))
                    << tiles[i].toStdString() << " vs " << tiles[j].toStdString();
            }
        }
    }
}

TEST(Artwork, EditorSkyAndEraserStandApartFromEveryTile) {
    // An empty cell must never be taken for grass or any tile, nor the eraser for one.
    const QImage sky = Load("editor/sky.png");
    EXPECT_EQ(Transparent(sky), 0);
    const QRgb middle = sky.pixel(16, 16);
    EXPECT_GT(qBlue(middle), 200);
    EXPECT_GE(qBlue(middle), qGreen(middle) - 30);
    const QImage eraser = Load("editor/eraser.png");
    EXPECT_TRUE(OnlyWholeAlpha(eraser));
    EXPECT_GT(Transparent(eraser), 200);
    for (const QString& name : EditorTiles()) {
        EXPECT_NE(Load(name), sky) << name.toStdString();
        EXPECT_NE(Load(name), eraser) << name.toStdString();
    }
}

TEST(Artwork, EditorDiamondIsTheGameDiamondWithoutItsGlint) {
    const QImage game = Load("game/diamond.png");
    const QImage editor = Load("editor/diamond.png");
    int glint = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (game.pixel(x, y) == editor.pixel(x, y)) continue;
            EXPECT_EQ(game.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
            ++glint;
        }
    }
    EXPECT_GT(glint, 3);
}

TEST(Artwork, LettersAreRedWithABlackOutlineAndFullCapHeight) {
    for (const QString& name : Letters("game")) {
        const QImage letter = Load(name);
        int top = 32;
        int bottom = -1;
        for (int y = 1; y < 31; ++y) {
            for (int x = 1; x < 31; ++x) {
                if (letter.pixel(x, y) != qRgb(255, 0, 0)) continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                // A red pixel next to the silver key face would mean a gap in the outline.
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QRgb n = letter.pixel(x + dx, y + dy);
                        EXPECT_TRUE(n == qRgb(255, 0, 0) || n == qRgb(0, 0, 0))
                            << name.toStdString() << " at " << x << "," << y;
                    }
                }
            }
        }
        EXPECT_EQ(top, 3) << name.toStdString();
        // Only the tail of Q reaches below the baseline.
        if (name.endsWith("_q.png")) {
            EXPECT_GT(bottom, 26);
        } else {
            EXPECT_EQ(bottom, 26) << name.toStdString();
        }
    }
}

TEST(Artwork, ResourceListsNameEveryPictureOfTheirFolder) {
    for (const QString& program : {QStringLiteral("game"), QStringLiteral("editor")}) {
        const QDir folder(QStringLiteral(ASSETS_DIR "/") + program);
        QFile qrc(folder.filePath(program + ".qrc"));
        ASSERT_TRUE(qrc.open(QIODevice::ReadOnly)) << program.toStdString();
        const QString text = QString::fromUtf8(qrc.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("prefix=\"/%1\"").arg(program)));
        QStringList listed;
        static const QRegularExpression entry("<file>([^<]+)</file>");
        for (const auto& match : entry.globalMatch(text)) listed << match.captured(1);
        listed.sort();
        const QStringList pictures = folder.entryList({"*.png", "*.jpg"}, QDir::Files, QDir::Name);
        EXPECT_EQ(listed, pictures) << program.toStdString();
        for (const QString& name : (program == "game" ? GameTiles() : EditorTiles())) {
            EXPECT_TRUE(listed.contains(name.section('/', 1))) << name.toStdString();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
