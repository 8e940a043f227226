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

constexpr double kDesignPoints = 9;  // as the report's text
constexpr double kDesignMargin = 8;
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
}

void TextViewer::SetScale(const Scale& scale) {
    scale_ = scale;
    QFont font = this->font();
    font.setPointSizeF(scale.MapF(kDesignPoints));
    setFont(font);
    document()->setDocumentMargin(scale.MapF(kDesignMargin));
    // Wide enough for the widest line, so the columns stay together, unless the screen is not.
    int widest = 0;
    for (const QString& line : lines_) {
        widest = std::max(widest, fontMetrics().horizontalAdvance(line));
    }
    const int around = 2 * frameWidth() + verticalScrollBar()->sizeHint().width() +
                       2 * static_cast<int>(document()->documentMargin()) +
                       fontMetrics().averageCharWidth();
    QRect area(QPoint(), QSize(widest + around, scale.Map(kDesignHeight)));
    const QScreen* screen = this->screen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect();
    if (room.isValid()) area.setSize(area.size().boundedTo(room.size() * 9 / 10));
    if (placed_) {
        resize(area.size());
        return;
    }
    // First over the middle of the game, whose help it is; then wherever it is moved.
    placed_ = true;
    if (const QWidget* game = parentWidget()) area.moveCenter(game->window()->geometry().center());
    if (room.isValid()) {
        area.moveLeft(std::clamp(area.left(), room.left(), room.right() + 1 - area.width()));
        area.moveTop(std::clamp(area.top(), room.top(), room.bottom() + 1 - area.height()));
    }
    resize(area.size());
    move(area.topLeft());
}

}  // namespace shell
