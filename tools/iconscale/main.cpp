// iconscale SOURCE SIZE OUTPUT: enlarges pixel art to a square icon by whole-pixel steps.
//
// Each source pixel becomes a block of the largest whole size that fits, and the result is centred
// on a transparent square, so the desktop's icons stay as crisp as the art they come from.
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
    const int factor = std::max(1, size / std::max(source.width(), source.height()));
    const QImage enlarged =
        source.convertToFormat(QImage::Format_ARGB32)
            .scaled(source.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawImage((size - enlarged.width()) / 2, (size - enlarged.height()) / 2, enlarged);
    painter.end();
    return icon.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
