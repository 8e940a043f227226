// Mossgrid, the level editor: shows Form1 and runs until it is closed.
#include <QApplication>

#include "editor/form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    editor::Form1 form;
    form.show();
    return app.exec();
}
