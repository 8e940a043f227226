// The editor's help (F1): how to paint, check, try and save a level, with the palette's pictures.
#pragma once

#include <QDialog>

#include "editor/template_art.h"

namespace editor {

class HelpWindow : public QDialog {
    Q_OBJECT

  public:
    // `levelFolder`: where the teacher's levels are kept, named in the text.
    HelpWindow(const TemplateArt& art, const QString& levelFolder, QWidget* parent);
};

}  // namespace editor
