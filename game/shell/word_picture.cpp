// Drawing the picture from the font, so it stays sharp at every scale and ships as no image file.
#include "game/shell/word_picture.h"

#include <QPainter>
#include <algorithm>

namespace shell {

namespace {

void DrawEmoji(QPainter& painter, const QRect& area, const QString& picture) {
    if (picture.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("Noto Color Emoji"));
    // The font's glyphs are taller than their size; this fills the square without clipping.
    font.setPixelSize(std::max(1, std::min(area.width(), area.height()) * 3 / 4));
    painter.setFont(font);
    painter.drawText(area, Qt::AlignCenter, picture);
    painter.restore();
}

}  // namespace

void DrawWordPicture(QPainter& painter, const QRect& area, const std::string& picture) {
    DrawEmoji(painter, area, QString::fromStdString(picture));
}

WordPicture::WordPicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    hide();
}

void WordPicture::Show(const std::string& picture) {
    const QString shown = QString::fromStdString(picture);
    setVisible(!shown.isEmpty());
    if (shown == picture_) return;
    picture_ = shown;
    update();
}

void WordPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawEmoji(painter, rect(), picture_);
}

}  // namespace shell
