// Loads the editor's template pictures from the resources compiled into the program.
#include "editor/template_art.h"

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

QString NameOf(Picture picture) {
    switch (picture) {
        case Picture::Grass:
            return QStringLiteral("grass");
        case Picture::Boulder:
            return QStringLiteral("boulder");
        case Picture::Man:
            return QStringLiteral("man");
        case Picture::Diamond:
            return QStringLiteral("diamond");
        case Picture::LetterPlace:
            return QStringLiteral("letter_place");
        default:
            return QStringLiteral("letter_%1").arg(QChar(level::CodeOf(TileOf(picture))));
    }
}

}  // namespace

TemplateArt::TemplateArt() {
    LoadEditorResources();
    for (int i = 0; i < static_cast<int>(pictures_.size()); ++i) {
        pictures_[i] = Load(NameOf(static_cast<Picture>(i)));
    }
    fish_ = Load(QStringLiteral("fish"));
    icon_ = QIcon(QStringLiteral(":/editor/icon.png"));
}

}  // namespace editor
