// iconscale SOURCE SIZE OUTPUT: enlarges pixel art to a square icon by whole-pixel steps.
//
// Each source pixel becomes a block of the largest whole size that fits, and the result is centred
// on a transparent square, so the desktop's icons stay as crisp as the art they come from. Where
// the icon is smaller than the art, no whole-pixel step fits: the art is shrunk by averaging each
// icon pixel's share of it, which keeps the figure whole where dropping rows and columns would
// cut its thin lines away.
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: iconscale SOURCE SIZE OUTPUT\n");
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    const int size = QByteArray(argv[2]).toInt();
    if (source.isNull() || size <= 0) {
        std::fprintf(stderr, "iconscale: cannot read %s or bad size %s\n", argv[1], argv[2]);
        return 1;
    }
    const int factor = size / std::max(source.width(), source.height());
    // Premultiplied, so that averaging never bleeds the colour of transparent pixels into the edge.
    const QImage art = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage enlarged =
        factor >= 1
            ? art.scaled(source.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            : art.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawImage((size - enlarged.width()) / 2, (size - enlarged.height()) / 2, enlarged);
    painter.end();
    return icon.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
