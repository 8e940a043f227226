// Drawing the picture from the font, so it stays sharp at every scale and ships as no image file.
#include "game/shell/word_picture.h"

#include <QPainter>

namespace shell {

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
    if (picture_.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("Noto Color Emoji"));
    // The font's glyphs are taller than their size; this fills the square without clipping.
    font.setPixelSize(std::max(1, std::min(width(), height()) * 3 / 4));
    painter.setFont(font);
    painter.drawText(rect(), Qt::AlignCenter, picture_);
}

}  // namespace shell
