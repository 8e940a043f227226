// Mossgrid, the level editor: shows its window and runs until it is closed.
#include <QApplication>

#include "editor/editor_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    editor::EditorWindow window;
    window.show();
    return app.exec();
}
