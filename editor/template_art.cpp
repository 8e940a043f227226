// Loads the editor's template pictures from the resources compiled into the program.
#include "editor/template_art.h"

#include <QPixmap>
#include <QString>

// The pictures are compiled into the editor library; a static library must name its resources
// for the linker to keep them.
static void LoadEditorResources() { Q_INIT_RESOURCE(editor); }

namespace editor {

namespace {

QImage Load(const QString& name) {
    // Premultiplied alpha keeps the shrunk palette pictures free of dark fringes.
    return QImage(QStringLiteral(":/editor/%1.png").arg(name))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
        QPixmap drawing(QStringLiteral(":/editor/") + QLatin1String(file));
        drawing.setDevicePixelRatio(1);
        icon_.addPixmap(drawing);
    }
}

}  // namespace editor
