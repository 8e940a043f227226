// Faces are read from the game's resources when first shown and kept for the run: the picker
// shows the same few again each time it comes back.
#include "game/shell/face_pictures.h"

#include <QHash>
#include <QImageReader>
#include <QString>
#include <algorithm>

#include "game/family/faces.h"

namespace shell {

namespace {

// Faces are drawn at 64 pixels, with larger drawings at two, three and four times that.
constexpr int kFaceDesign = 64;
constexpr int kLargestDrawing = 4;

// At times 1 the plain file; otherwise its last four characters, the ".png", give way to "@3x.png"
// for times 3.
QString DrawingName(std::string_view key, int times) {
    const QString file = QString::fromStdString(family::FaceFile(family::FaceIndex(key)));
    if (times == 1) return QStringLiteral(":/game/") + file;
    return QStringLiteral(":/game/") + file.chopped(4) + QStringLiteral("@%1x.png").arg(times);
}

QImage Drawing(std::string_view key, int times) {
    QImageReader reader(DrawingName(key, times), "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // QImageReader gives a file named with "@Nx" a device pixel ratio of N; resetting it to 1
    // keeps the image's sizes in real pixels.
    image.setDevicePixelRatio(1);
    return image;
}

}  // namespace

QPixmap FacePicture(std::string_view key, int side) {
    static QHash<QString, QPixmap> made;
    // The side is part of the key, so each size of a face is read and scaled once.
    const QString name = DrawingName(key, 1) + QStringLiteral("#%1").arg(side);
    if (const auto found = made.constFind(name); found != made.cend()) return *found;
    // The smallest drawing at least side wide: 64 takes times 1, 100 takes 2, 200 takes 4, and 300
    // is clamped to 4 and scaled up.
    const int times = std::clamp((side + kFaceDesign - 1) / kFaceDesign, 1, kLargestDrawing);
    QImage image = Drawing(key, times);
    if (!image.isNull() && image.width() != side) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                    .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return made[name] = QPixmap::fromImage(std::move(image));
}

// All four drawings go in, so the icon can pick the one nearest the size it is drawn at.
QIcon FaceIcon(std::string_view key) {
    QIcon icon;
    for (int times = 1; times <= kLargestDrawing; ++times) {
        icon.addPixmap(QPixmap::fromImage(Drawing(key, times)));
    }
    return icon;
}

}  // namespace shell
