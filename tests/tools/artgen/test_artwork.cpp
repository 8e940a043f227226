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

// The game's pictures and both icons are drawn at these scales; the editor's tiles at 1× only.
constexpr int kScales[] = {1, 2, 3, 4};

// "game/grass.png" at scale 2 is "game/grass@2x.png".
QString AtScale(const QString& name, int scale) {
    if (scale == 1) return name;
    const qsizetype dot = name.lastIndexOf('.');
    return name.left(dot) + QStringLiteral("@%1x").arg(scale) + name.mid(dot);
}

QImage Load(const QString& relative, int scale = 1) {
    // Converting every picture, JPEG or PNG, to ARGB32 gives all of them one pixel format, so
    // pixel() values and QImage equality depend only on the drawn content.
    const QImage image(QStringLiteral(ASSETS_DIR "/") + AtScale(relative, scale));
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Each device pixel's share of a design pixel averaged: the drawing seen at 1×.
QImage Reduced(const QImage& image, int scale) {
    // Integer division drops any rows or columns left over, so only whole scale × scale blocks are
    // averaged.
    QImage reduced(image.size() / scale, QImage::Format_ARGB32);
    for (int y = 0; y < reduced.height(); ++y) {
        for (int x = 0; x < reduced.width(); ++x) {
            int sum[4] = {};
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    const QRgb p = image.pixel(x * scale + dx, y * scale + dy);
                    const int alpha = qAlpha(p);
                    // Colour is weighted by its own alpha before summing, so a clear pixel adds
                    // black whatever colour it stores; alpha 128 with red 255 adds 255 * 128 / 255
                    // = 128.
                    sum[0] += qRed(p) * alpha / 255;
                    sum[1] += qGreen(p) * alpha / 255;
                    sum[2] += qBlue(p) * alpha / 255;
                    sum[3] += alpha;
                }
            }
            const int n = scale * scale;
            // At scale 2, n is 4: four opaque pixels of red 200 give red 200 and alpha 255.
            reduced.setPixel(x, y, qRgba(sum[0] / n, sum[1] / n, sum[2] / n, sum[3] / n));
        }
    }
    return reduced;
}

// The mean difference of two pictures of one size over every channel, alpha as a colour.
double MeanDifference(const QImage& a, const QImage& b) {
    // Weighting each channel by its pixel's alpha makes two fully clear pixels equal whatever
    // colours they store.
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int ap = qAlpha(p);
            const int aq = qAlpha(q);
            total += std::abs(qRed(p) * ap / 255 - qRed(q) * aq / 255) +
                     std::abs(qGreen(p) * ap / 255 - qGreen(q) * aq / 255) +
                     std::abs(qBlue(p) * ap / 255 - qBlue(q) * aq / 255) + std::abs(ap - aq);
        }
    }
    // Each channel difference is at most 255, so dividing by four channels times the pixel count
    // gives a mean on a 0..255 scale; the test's limit of 12 is on that scale.
    return total / (4.0 * a.width() * a.height());
}

// The 26 names run from letter_a.png to letter_z.png in order, so index k is the k-th letter of
// the alphabet.
QStringList Letters(const QString& program) {
    QStringList names;
    for (char c = 'a'; c <= 'z'; ++c)
        names << QStringLiteral("%1/letter_%2.png").arg(program).arg(c);
    return names;
}

// Every 32 × 32 picture a program puts into a board cell or a palette box.
QStringList GameTiles() {
    // Ten named tiles plus 26 letters make 36 names.
    return QStringList{"game/grass.png",        "game/boulder.png",     "game/diamond.png",
                       "game/place.png",        "game/man_start.png",   "game/man_normal.png",
                       "game/man_go_right.png", "game/man_go_left.png", "game/man_push_right.png",
                       "game/man_push_left.png"} +
           Letters("game");
}
// Six named tiles plus 26 letters make 32 names.
QStringList EditorTiles() {
    return QStringList{"editor/grass.png",        "editor/boulder.png", "editor/diamond.png",
                       "editor/letter_place.png", "editor/man.png",     "editor/fish.png"} +
           Letters("editor");
}

// Counts only fully clear pixels; a partly clear pixel counts as visible.
int Transparent(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) == 0;
    }
    return count;
}

// Holds when every alpha is 0 or 255, as a one-bit mask needs; an image with no pixels passes.
bool OnlyWholeAlpha(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            if (alpha != 0 && alpha != 255) return false;
        }
    }
    return true;
}

// The sixteen colours allowed in the tiles, all fully opaque since qRgb sets alpha 255.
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
            // Clear pixels are skipped whatever colour they store; the lookup compares whole ARGB
            // values, so an opaque-looking colour with alpha below 255 also counts as stray.
            if (qAlpha(pixel) != 0 && !allowed.contains(pixel)) {
                stray << QStringLiteral("(%1,%2)=#%3").arg(x).arg(y).arg(pixel, 8, 16);
            }
        }
    }
    // Only the first five strays go into the message; an empty string means the picture passed.
    return stray.mid(0, 5).join(' ');
}

// The share of the 1× picture's pixels inside an area of one colour (the pixel and its eight
// neighbours alike) whose block in the larger drawing holds any other colour.
double InteriorMismatches(const QImage& base, const QImage& larger, int scale) {
    int interior = 0;
    int mismatched = 0;
    // The 1× picture's outer ring is skipped because its pixels lack eight neighbours.
    for (int y = 1; y + 1 < base.height(); ++y) {
        for (int x = 1; x + 1 < base.width(); ++x) {
            const QRgb colour = base.pixel(x, y);
            bool uniform = true;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx)
                    uniform = uniform && base.pixel(x + dx, y + dy) == colour;
            }
            // Pixels on a boundary between colours are left out, so the finer drawing may reshape
            // its edges freely.
            if (!uniform) continue;
            ++interior;
            bool same = true;
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    // The whole scale × scale block must match the 1× colour exactly, alpha
                    // included.
                    same = same && larger.pixel(x * scale + dx, y * scale + dy) == colour;
                }
            }
            mismatched += !same;
        }
    }
    // A picture with no uniform interior gives 0 and so passes any limit; 3 mismatches among 300
    // interior pixels give 0.01.
    return interior == 0 ? 0 : static_cast<double>(mismatched) / interior;
}

// A letter key's red letter: always inside a black outline, from the cap line (design row 3) to
// the baseline (row 26); only the tail of Q reaches below it.
void ExpectRedLetterWithOutline(const QImage& letter, int scale, const QString& name) {
    // Works in device pixels; the scan skips a border one design pixel wide, so every red pixel
    // visited has all eight neighbours inside the picture.
    const int size = 32 * scale;
    int top = size;
    int bottom = -1;
    for (int y = scale; y < size - scale; ++y) {
        for (int x = scale; x < size - scale; ++x) {
            // Only pure red counts as letter; every other colour is passed over here.
            if (letter.pixel(x, y) != qRgb(255, 0, 0)) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            // A red pixel next to the silver key face would mean a gap in the outline.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb n = letter.pixel(x + dx, y + dy);
                    EXPECT_TRUE(n == qRgb(255, 0, 0) || n == qRgb(0, 0, 0))
                        << name.toStdString() << " at " << x << "," << y << " at " << scale;
                }
            }
        }
    }
    // top and bottom start outside the picture, so a picture with no red fails this check and the
    // one below; design row 3 at scale 2 is device row 6.
    EXPECT_EQ(top, 3 * scale) << name.toStdString() << " at " << scale;
    if (name.endsWith("_q.png")) {
        // For the Q, some red must lie below the last device row of the baseline.
        EXPECT_GT(bottom, 27 * scale - 1);
    } else {
        // The baseline is design row 26, whose last device row is 27 * scale - 1; at scale 3 that
        // is row 80.
        EXPECT_EQ(bottom, 27 * scale - 1) << name.toStdString() << " at " << scale;
    }
}

TEST(Artwork, EveryPictureHasItsSizeAtEveryScale) {
    const struct {
        QString name;
        QSize size;
    } pictures[] = {
        {"game/background.jpg", {646, 435}}, {"game/topbar.jpg", {646, 53}},
        {"game/hand_cursor.png", {32, 32}},  {"game/icon.png", {32, 32}},
        {"editor/icon.png", {20, 20}},
    };
    for (int scale : kScales) {
        for (const auto& picture : pictures) {
            // Sizes are given in design pixels, so the drawing at scale s must be exactly s times
            // as large; a picture that fails to load shows up here as the wrong size.
            EXPECT_EQ(Load(picture.name, scale).size(), picture.size * scale)
                << picture.name.toStdString() << " at " << scale;
        }
        for (const QString& name : GameTiles()) {
            EXPECT_EQ(Load(name, scale).size(), QSize(32, 32) * scale)
                << name.toStdString() << " at " << scale;
        }
    }
    // The editor's pictures, including sky and eraser, are checked at 1× only.
    for (const QString& name : EditorTiles() + QStringList{"editor/sky.png", "editor/eraser.png"}) {
        EXPECT_EQ(Load(name).size(), QSize(32, 32)) << name.toStdString();
    }
}

// A larger drawing is the same picture drawn finer: seen at 1× it differs from the 1× drawing
// only along its edges, and inside each area of one colour it has that very colour.
TEST(Artwork, LargerDrawingsShowTheSamePicture) {
    // The two JPEGs are held only to the averaged check, not to the exact colour match inside
    // areas, which runs on PNGs alone.
    const QStringList pictures =
        GameTiles() + QStringList{"game/hand_cursor.png", "game/icon.png", "game/background.jpg",
                                  "game/topbar.jpg", "editor/icon.png"};
    for (const QString& name : pictures) {
        const QImage base = Load(name);
        for (int scale : {2, 3, 4}) {
            const QImage larger = Load(name, scale);
            // Reduced brings the larger drawing down to 1× size so it can be compared pixel by
            // pixel with base.
            EXPECT_LT(MeanDifference(Reduced(larger, scale), base), 12.0)
                << name.toStdString() << " at " << scale;
            if (name.endsWith(".png")) {
                EXPECT_LE(InteriorMismatches(base, larger, scale), 0.02)
                    << name.toStdString() << " at " << scale;
            }
        }
    }
}

TEST(Artwork, TilesUseOnlyThePaletteAndAOneBitMask) {
    // The game tiles and game icon are checked at all four scales, the editor tiles at 1× only;
    // each needs a one-bit mask and only palette colours where opaque.
    for (int scale : kScales) {
        for (const QString& name : GameTiles() + QStringList{"game/icon.png"}) {
            const QImage image = Load(name, scale);
            EXPECT_TRUE(OnlyWholeAlpha(image)) << name.toStdString() << " at " << scale;
            EXPECT_EQ(Stray(image, kPalette), QString()) << name.toStdString() << " at " << scale;
        }
    }
    for (const QString& name : EditorTiles()) {
        const QImage image = Load(name);
        EXPECT_TRUE(OnlyWholeAlpha(image)) << name.toStdString();
        EXPECT_EQ(Stray(image, kPalette), QString()) << name.toStdString();
    }
}

TEST(Artwork, CursorAndEditorIconHaveAOneBitMask) {
    for (int scale : kScales) {
        const QImage cursor = Load("game/hand_cursor.png", scale);
        EXPECT_TRUE(OnlyWholeAlpha(cursor));
        // Apart from clear pixels, the cursor may use only black and white.
        EXPECT_EQ(Stray(cursor, {qRgb(0, 0, 0), qRgb(255, 255, 255)}), QString());
        // The hot spot must lie on the hand, or a click at the fingertip would miss.
        EXPECT_EQ(qAlpha(cursor.pixel(12 * scale, 9 * scale)), 255) << scale;
        // The pixel one device row above the hot spot is clear, so the hot spot sits on the hand's
        // top edge.
        EXPECT_EQ(qAlpha(cursor.pixel(12 * scale, 9 * scale - 1)), 0) << scale;
        EXPECT_TRUE(OnlyWholeAlpha(Load("editor/icon.png", scale)));
        // The editor icon must have at least one clear pixel, not just a mask that could be all
        // opaque.
        EXPECT_GT(Transparent(Load("editor/icon.png", scale)), 0);
    }
}

TEST(Artwork, TransparencyShowsWhatLiesBehindOnlyWhereItShould) {
    // How much of each drawing at 1× is meant to let the pond show through; ours may stray by 15 %.
    const struct {
        QString name;
        int transparent;
    } tiles[] = {
        {"game/boulder.png", 400},        {"game/diamond.png", 480},
        {"game/man_normal.png", 544},     {"game/man_go_right.png", 660},
        {"game/man_push_right.png", 612},
    };
    for (int scale : kScales) {
        // Expected counts are in design pixels, so each is scaled by scale²; the boulder's 400
        // becomes 1600 at 2×, allowed to stray by 240.
        const int area = scale * scale;
        for (const auto& tile : tiles) {
            const int count = Transparent(Load(tile.name, scale));
            EXPECT_NEAR(count, tile.transparent * area, tile.transparent * area * 0.15)
                << tile.name.toStdString() << " at " << scale;
        }
        for (const QString& name :
             QStringList{"game/grass.png", "game/place.png"} + Letters("game")) {
            // Grass, the place tile and every letter must be fully opaque at every scale.
            EXPECT_EQ(Transparent(Load(name, scale)), 0) << name.toStdString() << " at " << scale;
        }
    }
    const struct {
        QString name;
        int transparent;
    } editorTiles[] = {
        {"editor/diamond.png", 480}, {"editor/man.png", 662}, {"editor/fish.png", 350}};
    for (const auto& tile : editorTiles) {
        const int count = Transparent(Load(tile.name));
        // Editor tiles exist at 1× only, so no scaling applies; the fish may have 350 ± 52.5 clear
        // pixels.
        EXPECT_NEAR(count, tile.transparent, tile.transparent * 0.15) << tile.name.toStdString();
    }
    for (const QString& name : QStringList{"editor/grass.png"} + Letters("editor")) {
        EXPECT_EQ(Transparent(Load(name)), 0) << name.toStdString();
    }
}

TEST(Artwork, EditorLetterPlaceIsClearOnlyOnItsOuterRing) {
    const QImage place = Load("editor/letter_place.png");
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Of the 1024 pixels, the 124 on the one-pixel border must be clear and the other 900
            // fully opaque.
            const bool ring = x == 0 || y == 0 || x == 31 || y == 31;
            EXPECT_EQ(qAlpha(place.pixel(x, y)), ring ? 0 : 255) << x << "," << y;
        }
    }
}

TEST(Artwork, LeftHandPicturesMirrorTheRightHandOnes) {
    for (int scale : kScales) {
        // mirrored(true, false) flips left to right only; equality needs the same size, format and
        // every pixel.
        EXPECT_EQ(Load("game/man_go_left.png", scale),
                  Load("game/man_go_right.png", scale).mirrored(true, false));
        EXPECT_EQ(Load("game/man_push_left.png", scale),
                  Load("game/man_push_right.png", scale).mirrored(true, false));
    }
}

TEST(Artwork, SharedDrawingsHaveTheSamePixels) {
    // The first pair is compared here at 1× and again below at every scale; the rest at 1× only.
    QList<std::pair<QString, QString>> pairs = {
        {"game/man_start.png", "game/man_normal.png"},
        {"game/icon.png", "editor/man.png"},
        {"game/grass.png", "editor/grass.png"},
        {"game/boulder.png", "editor/boulder.png"},
    };
    // Adds the 26 letter pairs, matched by alphabet position.
    for (int k = 0; k < 26; ++k) pairs.append({Letters("game")[k], Letters("editor")[k]});
    for (const auto& [a, b] : pairs) {
        EXPECT_EQ(Load(a), Load(b)) << a.toStdString() << " vs " << b.toStdString();
    }
    for (int scale : kScales) {
        EXPECT_EQ(Load("game/man_start.png", scale), Load("game/man_normal.png", scale)) << scale;
    }
}

TEST(Artwork, EachProgramTellsEveryTileApart) {
    const struct {
        QStringList tiles;
        QList<int> scales;
    } programs[] = {{GameTiles(), {1, 2, 3, 4}}, {EditorTiles(), {1}}};
    // The struct is copied, so removeOne changes only this copy; in the editor's list it finds
    // nothing to remove.
    for (auto [tiles, scales] : programs) {
        // The starting man is meant to look like the standing one.
        tiles.removeOne("game/man_start.png");
        for (int scale : scales) {
            // Every pair within one program must differ somewhere; the game's remaining 35 tiles
            // make 595 pairs at each of four scales, the editor's 32 tiles 496 pairs at 1×.
            for (int i = 0; i < tiles.size(); ++i) {
                for (int j = i + 1; j < tiles.size(); ++j) {
                    EXPECT_NE(Load(tiles[i], scale), Load(tiles[j], scale))
                        << tiles[i].toStdString() << " vs " << tiles[j].toStdString() << " at "
                        << scale;
                }
            }
        }
    }
}

TEST(Artwork, EditorSkyAndEraserStandApartFromEveryTile) {
    // An empty cell must never be taken for grass or any tile, nor the eraser for one.
    const QImage sky = Load("editor/sky.png");
    EXPECT_EQ(Transparent(sky), 0);
    // The centre pixel must be strongly blue: blue above 200, and green may exceed blue by at most
    // 30.
    const QRgb middle = sky.pixel(16, 16);
    EXPECT_GT(qBlue(middle), 200);
    EXPECT_GE(qBlue(middle), qGreen(middle) - 30);
    const QImage eraser = Load("editor/eraser.png");
    EXPECT_TRUE(OnlyWholeAlpha(eraser));
    // The eraser must have more than 200 clear pixels, and no editor tile may equal either it or
    // the sky.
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
            // Every pixel where the two differ must be white in the game picture, and there must
            // be more than three such pixels.
            if (game.pixel(x, y) == editor.pixel(x, y)) continue;
            EXPECT_EQ(game.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
            ++glint;
        }
    }
    EXPECT_GT(glint, 3);
}

TEST(Artwork, LettersAreRedWithABlackOutlineAndFullCapHeight) {
    for (int scale : kScales) {
        for (const QString& name : Letters("game")) {
            ExpectRedLetterWithOutline(Load(name, scale), scale, name);
        }
    }
}

TEST(Artwork, ResourceListsNameEveryPictureOfTheirFolder) {
    for (const QString& program : {QStringLiteral("game"), QStringLiteral("editor")}) {
        const QDir folder(QStringLiteral(ASSETS_DIR "/") + program);
        QFile qrc(folder.filePath(program + ".qrc"));
        ASSERT_TRUE(qrc.open(QIODevice::ReadOnly)) << program.toStdString();
        const QString text = QString::fromUtf8(qrc.readAll());
        // The resource prefix must be the folder's name, as in prefix="/game".
        EXPECT_TRUE(text.contains(QStringLiteral("prefix=\"/%1\"").arg(program)));
        QStringList listed;
        static const QRegularExpression entry("<file>([^<]+)</file>");
        for (const auto& match : entry.globalMatch(text)) listed << match.captured(1);
        listed.sort();
        const QStringList pictures = folder.entryList({"*.png", "*.jpg"}, QDir::Files, QDir::Name);
        // Both lists are sorted, so only their contents count: every picture in the folder must be
        // listed and nothing listed may be absent.
        EXPECT_EQ(listed, pictures) << program.toStdString();
        const QList<int> scales = program == "game" ? QList<int>{1, 2, 3, 4} : QList<int>{1};
        for (const QString& name : (program == "game" ? GameTiles() : EditorTiles())) {
            for (int scale : scales) {
                EXPECT_TRUE(listed.contains(AtScale(name, scale).section('/', 1)))
                    << name.toStdString() << " at " << scale;
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets the application start without a display; a platform already set
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created before the tests run and kept for the whole of main, so Qt has its application
    // object while pictures load.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
