// Mossgrid, the level editor: shows Form1, opens the level it is given, and runs until closed.
#include <QApplication>
#include <QTimer>

#include "common/command_line.h"
#include "editor/form1.h"

int main(int argc, char** argv) {
    common::CommandLine commandLine(
        QStringLiteral("Mossgrid"),
        QStringLiteral("关卡编辑 (Mossgrid), the level editor of the spelling game Plinkard."),
        QStringLiteral("The level to open, as the Open button would; it is created when missing."));
    commandLine.AnswerTextRequests(argc, argv);
    QApplication app(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.plinkard.Mossgrid"));
    const QString level = commandLine.LevelFile(app);
    editor::Form1 form;
    form.show();
    // Once the window is up, so that a problem with the file is shown over it.
    if (!level.isEmpty()) QTimer::singleShot(0, &form, [&] { form.OpenLevel(level); });
    return app.exec();
}
