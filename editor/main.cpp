// Mossgrid, the level editor: shows its window, opens the level it is given, and runs until closed;
// or, asked for a pack of levels, makes it from a word list with no window.
#include <QApplication>
#include <QTimer>

#include "common/command_line.h"
#include "common/qt_texts.h"
#include "common/state_folders.h"
#include "editor/editor_window.h"
#include "editor/pack_command.h"

int main(int argc, char** argv) {
    common::CommandLine commandLine(
        QStringLiteral("Mossgrid"),
        QStringLiteral("关卡编辑 (Mossgrid), the level editor of the spelling game Plinkard."),
        QStringLiteral("The level to open, as the Open button would."));
    editor::AddPackOptions(commandLine);
    commandLine.AnswerTextRequests(argc, argv);
    if (editor::AsksForPack(argc, argv)) return editor::RunPackCommand(commandLine, argc, argv);
    commandLine.RefuseUnusableBeforeDisplay(argc, argv);
    QApplication app(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.plinkard.PlinkardEditor"));
    common::InstallChineseQtTexts(app);
    common::RemoveStaleWrites();
    const QString level = commandLine.LevelFile(app);
    editor::EditorWindow window;
    window.show();
    // Once the window is up, so that its questions and a problem with the file show over it.
    QTimer::singleShot(0, &window, [&] { window.Start(level); });
    return app.exec();
}
