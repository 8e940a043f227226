// Which resource file each picture of the game comes from, and which drawing of it a scale takes.
#include "game/shell/pictures.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QImageReader>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <utility>

// Outside any namespace, as the resource initialiser requires.
static void InitGameResources() { Q_INIT_RESOURCE(game); }

namespace shell {

namespace {

constexpr int kLargestDrawing = 4;
constexpr QSize kTileSize(common::kCellPixels, common::kCellPixels);
constexpr QSize kBackgroundSize(646, 435);
constexpr QSize kTopBarSize(646, 53);
constexpr QPoint kHandHotSpot(12, 9);  // the tip of the index finger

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
        return QString::fromStdString(level::LetterPictureName(rules::LetterNumber(picture))) +
               QStringLiteral(".png");
    }
    for (const TileFile& entry : kTileFiles) {
        if (entry.picture == picture) return QString::fromLatin1(entry.file);
    }
    return {};
}

// The drawing of file at 1× to 4×, counted in its own pixels. The format is named, so the reader
// goes straight to its decoder instead of loading every installed image plugin to ask which of
// them knows the file.
QImage Drawing(const QString& file, int times) {
    const qsizetype dot = file.lastIndexOf(u'.');
    const QString name =
        times == 1 ? file : file.left(dot) + QStringLiteral("@%1x").arg(times) + file.mid(dot);
    QImageReader reader(QStringLiteral(":/game/") + name,
                        file.endsWith(QLatin1String(".jpg")) ? "jpeg" : "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // Qt reads a density from the "@2x" of a name; the scale below decides the density instead.
    image.setDevicePixelRatio(1);
    return image;
}

// The 1× drawing of file, read on a thread of its own. The thread gives way to the others of the
// start-up (the window being built, the display server, the session bus), which each wait often
// enough to leave a core free; a lower priority than that would let a busy machine starve it.
std::future<QImage> ReadEarly(const QString& file) {
    return std::async(std::launch::async, [file] {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
        return Drawing(file, 1);
    });
}

// The picture of file, design pixels large, as the scale shows it. Its 1× drawing comes from the
// early read when that is done; the window never waits for it.
QPixmap AtSize(const QString& file, QSize design, const Scale& scale,
               std::future<QImage>* early = nullptr) {
    const QSize pixels(scale.DevicePixels(design.width()), scale.DevicePixels(design.height()));
    const int times =
        std::clamp(static_cast<int>(std::ceil(scale.deviceFactor() - 1e-9)), 1, kLargestDrawing);
    const bool earlyDone = early != nullptr && early->valid() &&
                           early->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    QImage image = times == 1 && earlyDone ? early->get() : Drawing(file, times);
    if (image.size() != pixels) {
        // Premultiplied, which Qt reduces by averaging each pixel's share of the drawing, and with
        // no dark fringe where the picture turns transparent.
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                    .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(scale.devicePixelRatio());
    return pixmap;
}

}  // namespace

Pictures::Pictures() {
    InitGameResources();
    for (int times = 1; times <= kLargestDrawing; ++times) {
        icon_.addPixmap(QPixmap::fromImage(Drawing(QStringLiteral("icon.png"), times)));
    }
    // After the icon: its read finds the image format plugins once, on this thread.
    earlyBackground_ = ReadEarly(QStringLiteral("background.jpg"));
    earlyTopBar_ = ReadEarly(QStringLiteral("topbar.jpg"));
}

Pictures::Ready& Pictures::At(const Scale& scale) const {
    if (scale == atDefault_.scale) return atDefault_;
    if (scale != atScale_.scale) atScale_ = Ready{scale, {}, {}, {}, {}};
    return atScale_;
}

const QPixmap& Pictures::Of(rules::Picture picture, const Scale& scale) const {
    QPixmap& tile = At(scale).tiles[static_cast<int>(picture)];
    if (tile.isNull() && picture != rules::Picture::Empty) {
        tile = AtSize(FileOf(picture), kTileSize, scale);
    }
    return tile;
}

const QPixmap& Pictures::background(const Scale& scale) const {
    QPixmap& background = At(scale).background;
    if (background.isNull()) {
        background =
            AtSize(QStringLiteral("background.jpg"), kBackgroundSize, scale, &earlyBackground_);
    }
    return background;
}

const QPixmap& Pictures::topBar(const Scale& scale) const {
    QPixmap& topBar = At(scale).topBar;
    if (topBar.isNull()) {
        topBar = AtSize(QStringLiteral("topbar.jpg"), kTopBarSize, scale, &earlyTopBar_);
    }
    return topBar;
}

const QCursor& Pictures::hand(const Scale& scale) const {
    std::optional<QCursor>& hand = At(scale).hand;
    if (!hand) {
        hand = QCursor(AtSize(QStringLiteral("hand_cursor.png"), kTileSize, scale),
                       scale.Map(kHandHotSpot.x()), scale.Map(kHandHotSpot.y()));
    }
    return *hand;
}

}  // namespace shell
