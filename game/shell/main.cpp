// Plinkard: creates the game window and runs it.
#include <QApplication>

#include "common/command_line.h"
#include "game/shell/app_setup.h"
#include "game/shell/desktop.h"
#include "game/shell/game_window.h"
#include "game/shell/sdl_cue_player.h"
#include "game/shell/window_sound.h"

int main(int argc, char* argv[]) {
    common::CommandLine commandLine = shell::GameCommandLine();
    shell::AddGameOptions(commandLine);
    commandLine.AnswerTextRequests(argc, argv);
    shell::PrepareApplication();
    QApplication app(argc, argv);
    shell::SetUpApplication(app);
    const QString level = commandLine.LevelFile(app);
    const QString programFolder = QCoreApplication::applicationDirPath();

    shell::SdlCuePlayer cues;
    shell::QtDesktop desktop;
    shell::GameWindow window(programFolder, cues, desktop, level, &cues, &cues);
    shell::ConnectSound(window, cues, programFolder);
    window.ShowAsLeft(commandLine.parser().isSet(QString::fromLatin1(shell::kFullScreenSwitch)));
    return app.exec();
}
