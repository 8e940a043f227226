// Loads the editor's template pictures from the resources compiled into the program.
#include "editor/template_art.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <utility>

// The pictures are compiled into the editor library; a static library must name its resources
// for the linker to keep them.
static void LoadEditorResources() { Q_INIT_RESOURCE(editor); }

namespace editor {

namespace {

// The format is named, so the reader goes straight to its decoder instead of loading every
// installed image plugin to ask which of them knows the file: the first frame waits for this.
QImage Read(const QString& file) {
    QImageReader reader(QStringLiteral(":/editor/") + file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage Load(const QString& name) {
    // Premultiplied alpha keeps the shrunk palette pictures free of dark fringes.
    return Read(name + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString NameOf(level::Tile tile) {
    switch (tile) {
        case level::Tile::Grass: return QStringLiteral("grass");
        case level::Tile::Boulder: return QStringLiteral("boulder");
        case level::Tile::Man: return QStringLiteral("man");
        case level::Tile::Diamond: return QStringLiteral("diamond");
        case level::Tile::Place: return QStringLiteral("letter_place");
        default: return QString::fromStdString(level::LetterPictureName(level::LetterNumber(tile)));
    }
}

}  // namespace

TemplateArt::TemplateArt() {
    LoadEditorResources();
    for (int i = 0; i < static_cast<int>(tiles_.size()); ++i) {
        tiles_[i] = Load(NameOf(static_cast<level::Tile>(i)));
    }
    sky_ = Load(QStringLiteral("sky"));
    eraser_ = Load(QStringLiteral("eraser"));
    fish_ = Load(QStringLiteral("fish"));
    // Every drawing of the icon, so the desktop finds a sharp one for each size it shows; each
    // counts in its own pixels, whatever density Qt reads from the "@2x" in its name.
    for (const char* file : {"icon.png", "icon@2x.png", "icon@3x.png", "icon@4x.png"}) {
        QImage drawing = Read(QLatin1String(file));
        drawing.setDevicePixelRatio(1);
        icon_.addPixmap(QPixmap::fromImage(std::move(drawing)));
    }
}

}  // namespace editor
