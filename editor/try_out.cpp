// Starting the game on the level on screen, and tidying its copy after it.
#include "editor/try_out.h"

#include <QDir>

#include "common/file_names.h"
#include "editor/file_messages.h"

namespace editor {

TryOut::TryOut(LevelEditor& editor, EditorDialogs& dialogs, GameLauncher& launcher)
    : editor_(editor), dialogs_(dialogs), launcher_(launcher) {}

void TryOut::Start() {
    editor_.EndStroke();
    // An unchanged level plays from its own file; anything else from a copy of the screen.
    std::optional<std::filesystem::path> copy;
    if (!editor_.levelPath() || editor_.isModified()) {
        if (const std::optional<QString> problem = WordProblem(editor_.word())) {
            dialogs_.ShowProblem(*problem);
            return;
        }
        if (copies_.folder().empty()) {
            dialogs_.ShowProblem(
                QStringLiteral("没法为试玩准备关卡文件：这台电脑没有给关卡编辑一个"
                               "只有你能用的临时文件夹。\n请先把关卡保存起来，再试玩。"));
            return;
        }
        copy = copies_.Write(editor_.CurrentLevel(), editor_.meaning().toUtf8().toStdString());
        if (!copy) {
            dialogs_.ShowProblem(QStringLiteral("没法为试玩准备关卡文件：文件夹\n%1\n写不进去。"
                                                "请先把关卡保存起来，再试玩。")
                                     .arg(common::NameOf(copies_.folder())));
            return;
        }
    }
    const QString game = GameProgram();
    const std::filesystem::path level = copy ? *copy : *editor_.levelPath();
    // The copy goes once the game has ended; the game may outlive the editor, and then the
    // next editor to start removes it.
    const std::optional<pid_t> started = launcher_.Launch(game, level, [this, copy] {
        if (copy) copies_.Remove(*copy);
    });
    if (!started) {
        if (copy) copies_.Remove(*copy);
        dialogs_.ShowProblem(QStringLiteral("没能启动游戏：\n%1\n\n"
                                            "游戏程序应该和关卡编辑程序放在同一个文件夹里。")
                                 .arg(QDir::toNativeSeparators(game)));
        return;
    }
    if (copy) copies_.NoteGame(*copy, *started);
}

}  // namespace editor
