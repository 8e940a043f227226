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

// The photographs, which have no transparent parts.
bool IsOpaque(const QString& file) { return file.endsWith(QLatin1String(".jpg")); }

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

// The reader of the drawing of file at 1× to 4×, counted in its own pixels. The format is named,
// so the reader goes straight to its decoder instead of loading every installed image plugin to
// ask which of them knows the file.
void OpenDrawing(QImageReader& reader, const QString& file, int times) {
    const qsizetype dot = file.lastIndexOf(u'.');
    const QString name =
        times == 1 ? file : file.left(dot) + QStringLiteral("@%1x").arg(times) + file.mid(dot);
    reader.setFileName(QStringLiteral(":/game/") + name);
    reader.setFormat(IsOpaque(file) ? "jpeg" : "png");
    reader.setAutoDetectImageFormat(false);
}

QImage Drawing(const QString& file, int times) {
    QImageReader reader;
    OpenDrawing(reader, file, times);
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

QSize DevicePixels(QSize design, const Scale& scale) {
    return {scale.DevicePixels(design.width()), scale.DevicePixels(design.height())};
}

// The picture of file, design pixels large, as the scale shows it, in the format it is drawn in:
// the photographs stay without an alpha channel, so drawing them is a plain copy. Its 1× drawing
// comes from the early read when that is done; the caller never waits for it.
QImage DecodeAt(const QString& file, QSize design, const Scale& scale,
                std::future<QImage>* early = nullptr) {
    const QSize pixels = DevicePixels(design, scale);
    const int times =
        std::clamp(static_cast<int>(std::ceil(scale.deviceFactor() - 1e-9)), 1, kLargestDrawing);
    const bool earlyDone = early != nullptr && early->valid() &&
                           early->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    QImage image;
    if (times == 1 && earlyDone) {
        image = early->get();
    } else {
        QImageReader reader;
        OpenDrawing(reader, file, times);
        // A photograph is reduced by its reader, which lets go of the larger drawing at once.
        if (IsOpaque(file) && design * times != pixels) reader.setScaledSize(pixels);
        image = reader.read();
    }
    image.setDevicePixelRatio(1);
    if (image.size() != pixels) {
        // Premultiplied, which Qt reduces by averaging each pixel's share of the drawing, and with
        // no dark fringe where the picture turns transparent; converted in place.
        if (image.hasAlphaChannel()) {
            image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

QPixmap Shown(QImage image, const Scale& scale) {
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(scale.devicePixelRatio());
    return pixmap;
}

QPixmap AtSize(const QString& file, QSize design, const Scale& scale,
               std::future<QImage>* early = nullptr) {
    return Shown(DecodeAt(file, design, scale, early), scale);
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

Pictures::~Pictures() = default;

void Pictures::Prepare(const Scale& scale) {
    if (preparing_) {
        if (preparing_->scale == scale) return;
        abandoned_.push_back(std::move(*preparing_));
        preparing_.reset();
    }
    if (scale == atDefault_.scale || scale == atScale_.scale) return;
    // The tiles the board showed at the scale before are the ones it is about to show again.
    std::vector<rules::Picture> tiles;
    for (int i = 0; i < rules::kPictureCount; ++i) {
        if (!atDefault_.tiles[i].isNull() || !atScale_.tiles[i].isNull()) {
            tiles.push_back(static_cast<rules::Picture>(i));
        }
    }
    const int job = ++jobs_;
    preparing_ = Preparing{job, scale, {}};
    preparing_->decoded = std::async(std::launch::async, [this, job, scale, tiles] {
        Decoded decoded{DecodeAt(QStringLiteral("background.jpg"), kBackgroundSize, scale),
                        DecodeAt(QStringLiteral("topbar.jpg"), kTopBarSize, scale),
                        {}};
        for (const rules::Picture picture : tiles) {
            decoded.tiles.emplace_back(picture, DecodeAt(FileOf(picture), kTileSize, scale));
        }
        QMetaObject::invokeMethod(
            &mailbox_, [this, job] { TakePrepared(job); }, Qt::QueuedConnection);
        return decoded;
    });
}

void Pictures::TakePrepared(int job) const {
    // Said by the thread just before it ends, so waiting for it is waiting for that end.
    if (!preparing_ || preparing_->job != job) {
        std::erase_if(abandoned_, [job](const Preparing& given) {
            if (given.job != job) return false;
            given.decoded.wait();
            return true;
        });
        return;
    }
    Preparing done = std::move(*preparing_);
    preparing_.reset();
    Decoded decoded = done.decoded.get();
    Ready& ready = At(done.scale);
    ready.background = Shown(std::move(decoded.background), done.scale);
    ready.topBar = Shown(std::move(decoded.topBar), done.scale);
    for (auto& [picture, image] : decoded.tiles) {
        QPixmap& tile = ready.tiles[static_cast<int>(picture)];
        if (tile.isNull()) tile = Shown(image, done.scale);
    }
}

void Pictures::AwaitPrepared(const Scale& scale) const {
    if (!preparing_ || preparing_->scale != scale) return;
    TakePrepared(preparing_->job);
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
    AwaitPrepared(scale);
    QPixmap& background = At(scale).background;
    if (background.isNull()) {
        background =
            AtSize(QStringLiteral("background.jpg"), kBackgroundSize, scale, &earlyBackground_);
    }
    return background;
}

const QPixmap& Pictures::topBar(const Scale& scale) const {
    AwaitPrepared(scale);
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
