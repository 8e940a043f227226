// The read-me window. Its text lines its columns up with spaces, counting a Chinese character as
// two letters wide: a monospaced face whose ideographs are exactly two of its letters keeps them.
#include "game/shell/text_viewer.h"

#include <QFile>
#include <QFontDatabase>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>

#include "game/shell/product.h"

namespace shell {

namespace {

constexpr double kDesignPoints = 10.5;
constexpr int kDesignHeight = 560;  // design pixels: most of a section in sight at once

QFont ReadmeFont() {
    const QString paired = QStringLiteral("Noto Sans Mono CJK SC");
    QFont font = QFontDatabase::hasFamily(paired)
                     ? QFont(paired)
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    return font;
}

}  // namespace

TextViewer::TextViewer(const QString& path, QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("readmeViewer"));
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("玩法说明 - %1").arg(QString::fromUtf8(kWindowCaption)));
    setReadOnly(true);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        setPlainText(QString::fromUtf8(file.readAll()));
    } else {
        setPlainText(QStringLiteral("找不到玩法说明：%1").arg(path));
    }
    lines_ = toPlainText().split(u'\n');
    setFont(ReadmeFont());
    SetScale(scale_);
}

void TextViewer::SetScale(const Scale& scale) {
    scale_ = scale;
    QFont font = this->font();
    font.setPointSizeF(scale.MapF(kDesignPoints));
    setFont(font);
    // Wide enough for the widest line, so the columns stay together, unless the screen is not.
    int widest = 0;
    for (const QString& line : lines_) {
        widest = std::max(widest, fontMetrics().horizontalAdvance(line));
    }
    const int around = 2 * frameWidth() + verticalScrollBar()->sizeHint().width() +
                       2 * static_cast<int>(document()->documentMargin()) +
                       fontMetrics().averageCharWidth();
    QSize size(widest + around, scale.Map(kDesignHeight));
    if (const QScreen* screen = this->screen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    resize(size);
}

}  // namespace shell
