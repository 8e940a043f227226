// Plinkard: creates the game window and runs it.
#include <malloc.h>

#include <QApplication>
#include <ctime>
#include <iostream>

#include "common/command_line.h"
#include "common/pack_file.h"
#include "game/shell/app_setup.h"
#include "game/shell/desktop.h"
#include "game/shell/game_window.h"
#include "game/shell/gamepad.h"
#include "game/shell/quit_signals.h"
#include "game/shell/record_file.h"
#include "game/shell/report_command.h"
#include "game/shell/sdl_cue_player.h"
#include "game/shell/window_gamepad.h"
#include "game/shell/window_sound.h"

int main(int argc, char* argv[]) {
    common::CommandLine commandLine = shell::GameCommandLine();
    shell::AddGameOptions(commandLine);
    commandLine.AnswerTextRequests(argc, argv);
    // Before anything that needs a display.
    if (common::CommandLine::Gives(argc, argv, shell::kReportSwitch)) {
        return shell::WriteReport(argc, argv, shell::RecordFile::DefaultFolder(), std::cout,
                                  std::cerr);
    }
    if (common::CommandLine::Gives(argc, argv, shell::kDueSwitch)) {
        return shell::WriteDue(argc, argv, shell::RecordFile::DefaultFolder(), std::time(nullptr),
                               std::cout, std::cerr);
    }
    // The pictures for a new window size are decoded on threads and the old ones let go. Blocks
    // that large are mapped for each, and given back when let go; left to itself the allocator
    // would raise this bound after the first such block is freed and keep the later ones in its
    // pools, and the game would grow at each change of size.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    shell::PrepareApplication();
    QApplication app(argc, argv);
    shell::SetUpApplication(app);
    QString level = commandLine.LevelFile(app);
    // A pack sent as one file goes into the child's level folder, and play starts at its first.
    if (common::IsPackArchive(level)) level = common::OpenPackArchive(level, nullptr);
    const QString programFolder = QCoreApplication::applicationDirPath();

    shell::SdlCuePlayer cues;
    shell::QtDesktop desktop;
    shell::GameWindow window(programFolder, cues, desktop, level, &cues, &cues);
    const QString child = commandLine.parser().value(QString::fromLatin1(shell::kChildOption));
    if (!child.isNull()) window.PlayAs(child);
    shell::ConnectSound(window, cues, programFolder);
    shell::Gamepad pad;
    shell::ConnectGamepad(window, pad);
    shell::CloseOnQuitSignals(window, [&window] { window.CloseForGood(); });
    window.ShowAsLeft(commandLine.parser().isSet(QString::fromLatin1(shell::kFullScreenSwitch)));
    return app.exec();
}
