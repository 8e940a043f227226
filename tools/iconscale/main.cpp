// iconscale SIZE OUTPUT DRAWING...: makes a square icon of SIZE pixels from the drawings of one
// picture at several sizes.
//
// A drawing of the very size is taken as it is. Otherwise the smallest drawing larger than the
// icon is shrunk by averaging each icon pixel's share of it, which keeps the figure whole where
// dropping rows and columns would cut its thin lines away; and where every drawing is smaller, the
// largest is enlarged by the largest whole-pixel step that fits, so the icon stays as crisp as the
// art. The result is centred on a transparent square.
#include <QImage>
#include <QList>
#include <QPainter>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: iconscale SIZE OUTPUT DRAWING...\n");
        return 2;
    }
    const int size = QByteArray(argv[1]).toInt();
    QList<QImage> drawings;
    for (int i = 3; i < argc; ++i) {
        QImage drawing(QString::fromLocal8Bit(argv[i]));
        if (drawing.isNull()) {
            std::fprintf(stderr, "iconscale: cannot read %s\n", argv[i]);
            return 1;
        }
        // Counted in its own pixels, whatever density Qt reads from an "@2x" in its name.
        drawing.setDevicePixelRatio(1);
        // Premultiplied, so that averaging never bleeds the colour of transparent pixels into the
        // edge.
        drawings.append(drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    if (size <= 0) {
        std::fprintf(stderr, "iconscale: bad size %s\n", argv[1]);
        return 1;
    }
    const auto side = [](const QImage& image) { return std::max(image.width(), image.height()); };
    std::sort(drawings.begin(), drawings.end(),
              [&](const QImage& a, const QImage& b) { return side(a) < side(b); });
    const auto larger = std::find_if(drawings.begin(), drawings.end(),
                                     [&](const QImage& drawing) { return side(drawing) >= size; });
    QImage art;
    if (larger == drawings.end()) {
        const QImage& largest = drawings.back();
        art = largest.scaled(largest.size() * (size / side(largest)), Qt::IgnoreAspectRatio,
                             Qt::FastTransformation);
    } else if (side(*larger) == size) {
        art = *larger;
    } else {
        art = larger->scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawImage((size - art.width()) / 2, (size - art.height()) / 2, art);
    painter.end();
    return icon.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
