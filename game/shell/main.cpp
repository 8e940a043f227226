// Plinkard: creates the game window and runs it.
#include <QApplication>
#include <QTimer>

#include "game/shell/app_setup.h"
#include "game/shell/desktop.h"
#include "game/shell/game_window.h"
#include "game/shell/sdl_cue_player.h"

int main(int argc, char* argv[]) {
    shell::PrepareApplication();
    QApplication app(argc, argv);
    shell::SetUpFonts(app);
    const QString programFolder = QCoreApplication::applicationDirPath();

    shell::SdlCuePlayer cues;
    shell::QtDesktop desktop;
    shell::GameWindow window(programFolder, cues, desktop);
    window.show();
    // The audio device opens once the window is on screen, so it does not delay the first frame.
    QTimer::singleShot(0, [&] { cues.Load(programFolder); });
    return app.exec();
}
