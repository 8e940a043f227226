// The editor window's commands: the menu bar, the file commands and their questions, the check
// and the try-out.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <utility>

#include "common/file_names.h"
#include "common/user_levels.h"
#include "editor/editor_window.h"
#include "editor/help_window.h"
#include "editor/window_title.h"
#include "editor/word_list_dialog.h"

namespace editor {

namespace {

// A save waits this long for a check before it shows a progress dialog the teacher can stop.
constexpr int kQuietCheckMs = 400;
// A demo at a child's pace: a key every so often, the timers' ticks as the game runs them, and
// the win held a while before the level comes back.
constexpr int kDemoKeyMs = 600;
// The wait before a frame caused by a timer tick rather than a key. ShowDemoFrame picks this or
// kDemoKeyMs by the cause of the next frame.
constexpr int kDemoTickMs = 100;
// How long the final winning frame stays up before StopDemo brings the edited level back.
constexpr int kDemoEndMs = 2000;

// The object name lets the command be found by name among the window's children. An empty keys
// list leaves it with no shortcut.
QAction* AddCommand(QMenu* menu, const char* name, const QString& text,
                    const QList<QKeySequence>& keys = {}) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    return action;
}

// The menu takes the bar's font as it is now; BuildMenus sets that font before adding any menu, so
// all menus match the bar.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& title) {
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setFont(bar->font());
    return menu;
}

// A recent file as its menu entry shows it: "&1 ~/levels/fox.bdt".
QString RecentEntry(int number, const std::filesystem::path& file) {
    QString shown = QDir::toNativeSeparators(common::NameOf(file));
    const QString home = QDir::homePath();
    // The home folder shortens to "~" only when a slash follows it. With home /home/u,
    // /home/u/a.bdt becomes ~/a.bdt, but /home/user/a.bdt stays whole.
    if (shown.startsWith(home + '/')) shown = '~' + shown.mid(home.size());
    // A lone & in menu text marks an accelerator, so every & in the path is doubled to show as
    // itself. The leading &%1 makes the entry's number its accelerator.
    shown.replace('&', QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(number).arg(shown);
}

}  // namespace

// The bar uses the client area's font at a fixed 13 pixels. Every menu, the recent submenu
// included, is given the same font.
void EditorWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    QFont menuFont = client_->font();
    menuFont.setPixelSize(13);
    bar->setFont(menuFont);

    QMenu* file = AddMenu(bar, "mnuFile", QStringLiteral("文件(&F)"));
    connect(AddCommand(file, "mnuWordList", QStringLiteral("单词表生成关卡…"),
                       {QKeySequence(Qt::CTRL | Qt::Key_L)}),
            &QAction::triggered, this, &EditorWindow::MakePackFromWords);
    file->addSeparator();
    connect(AddCommand(file, "mnuNew", QStringLiteral("新建(&N)"), {QKeySequence::New}),
            &QAction::triggered, this, &EditorWindow::NewLevel);
    connect(AddCommand(file, "mnuOpen", QStringLiteral("打开(&O)…"), {QKeySequence::Open}),
            &QAction::triggered, this, &EditorWindow::OpenLevel);
    // Kept in recentMenu_ so ShowRecentFiles can refill it whenever the list changes.
    recentMenu_ = file->addMenu(QStringLiteral("最近打开(&R)"));
    recentMenu_->setObjectName(QStringLiteral("mnuRecent"));
    recentMenu_->setFont(menuFont);
    file->addSeparator();
    connect(AddCommand(file, "mnuSave", QStringLiteral("保存(&S)"), {QKeySequence::Save}),
            &QAction::triggered, this, &EditorWindow::Save);
    connect(AddCommand(file, "mnuSaveAs", QStringLiteral("另存为(&A)…"),
                       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}),
            &QAction::triggered, this, &EditorWindow::SaveAs);
    file->addSeparator();
    // Exit only closes the window, so it goes through the same close handling as the title bar's
    // button.
    connect(AddCommand(file, "mnuExit", QStringLiteral("退出(&X)"),
                       {QKeySequence(Qt::CTRL | Qt::Key_Q)}),
            &QAction::triggered, this, &QWidget::close);
    // Filled at once so files from earlier sessions are listed from the start.
    ShowRecentFiles();

    QMenu* edit = AddMenu(bar, "mnuEdit", QStringLiteral("编辑(&E)"));
    QAction* undo = AddCommand(edit, "mnuUndo", QStringLiteral("撤销(&U)"), {QKeySequence::Undo});
    QAction* redo = AddCommand(
        edit, "mnuRedo", QStringLiteral("重做(&R)"),
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(undo, &QAction::triggered, &editor_, &LevelEditor::Undo);
    connect(redo, &QAction::triggered, &editor_, &LevelEditor::Redo);
    // Set from the undo history now, then kept in step by its canUndoChanged and canRedoChanged
    // signals. The commands are thus disabled exactly when there is nothing to undo or redo.
    undo->setEnabled(editor_.history().canUndo());
    redo->setEnabled(editor_.history().canRedo());
    connect(&editor_.history(), &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&editor_.history(), &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);

    QMenu* levelMenu = AddMenu(bar, "mnuLevel", QStringLiteral("关卡(&L)"));
    // Checking and the demo exist only when the window has a check runner. Without one, the level
    // menu holds just 试玩 and no Escape shortcut is made.
    if (checks_) {
        connect(AddCommand(levelMenu, "mnuCheck", QStringLiteral("检查关卡(&C)")),
                &QAction::triggered, this, &EditorWindow::CheckClicked);
        demoAction_ = AddCommand(levelMenu, "mnuDemo", QStringLiteral("演示(&D)"));
        // One command both starts and stops: with no demo frames on show it starts a demo,
        // otherwise it stops the one playing.
        connect(demoAction_, &QAction::triggered, this, [this] {
            if (demoFrames_.empty()) {
                Demo();
            } else {
                StopDemo();
            }
        });
        // Single-shot, because ShowDemoFrame restarts it for every frame with that frame's own
        // pause.
        demoTimer_.setSingleShot(true);
        connect(&demoTimer_, &QTimer::timeout, this, &EditorWindow::NextDemoFrame);
        // Escape stops a demo from anywhere in the window. StopDemo does nothing when none is
        // playing, so a stray press is harmless.
        auto* stop = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(stop, &QShortcut::activated, this, &EditorWindow::StopDemo);
    }
    connect(AddCommand(levelMenu, "mnuTryOut", QStringLiteral("试玩(&T)")), &QAction::triggered,
            this, &EditorWindow::TryOut);

    QMenu* helpMenu = AddMenu(bar, "mnuHelp", QStringLiteral("帮助(&H)"));
    connect(AddCommand(helpMenu, "mnuHelpTopics", QStringLiteral("关卡编辑帮助(&H)"),
                       {QKeySequence::HelpContents}),
            &QAction::triggered, this, [this] {
                // The help window is made on first use and kept as a child of this window. Later
                // uses bring the same window forward.
                if (!help_) help_ = new HelpWindow(art_, common::UserLevelFolder(), this);
                help_->show();
                help_->raise();
                help_->activateWindow();
            });
}

// The submenu is rebuilt from scratch on each change. Entries are numbered from 1 in recent_'s
// order, and each captures its own path by value.
void EditorWindow::ShowRecentFiles() {
    recentMenu_->clear();
    const std::vector<std::filesystem::path> files = recent_.files();
    for (std::size_t i = 0; i < files.size(); ++i) {
        QAction* entry = recentMenu_->addAction(RecentEntry(static_cast<int>(i) + 1, files[i]));
        connect(entry, &QAction::triggered, this, [this, file = files[i]] { OpenRecent(file); });
    }
    // The separator and 清除列表 appear only when there is something to clear. An empty list leaves
    // the whole submenu disabled.
    if (!files.empty()) {
        recentMenu_->addSeparator();
        connect(recentMenu_->addAction(QStringLiteral("清除列表(&C)")), &QAction::triggered, this,
                [this] {
                    recent_.Clear();
                    ShowRecentFiles();
                });
    }
    recentMenu_->setEnabled(!files.empty());
}

void EditorWindow::NewLevel() {
    if (MayLeave(EditorDialogs::Leaving::AnotherLevel)) editor_.NewLevel();
}

void EditorWindow::OpenLevel() {
    if (MayLeave(EditorDialogs::Leaving::AnotherLevel)) editor_.OpenLevelFile();
}

void EditorWindow::OpenRecent(const std::filesystem::path& file) {
    if (!MayLeave(EditorDialogs::Leaving::AnotherLevel)) return;
    // A file that is gone or is no level any more leaves the list once the teacher has been told.
    if (!editor_.OpenLevelFile(common::NameOf(file))) {
        recent_.Remove(file);
        ShowRecentFiles();
    }
}

// The callback lets ApproveSave hold the save back on the level's check answer before anything is
// written.
bool EditorWindow::Save() {
    return editor_.Save([this](const level::Level& level) { return ApproveSave(level); });
}

bool EditorWindow::SaveAs() {
    return editor_.SaveLevelFile([this](const level::Level& level) { return ApproveSave(level); });
}

// Any stroke under way is ended first, so a half-finished paint counts as a change. Returns true
// when the window may move on: nothing unsaved, a save that succeeded, or changes thrown away.
// Cancel or a failed save keeps the teacher here.
bool EditorWindow::MayLeave(EditorDialogs::Leaving leaving) {
    editor_.EndStroke();
    if (!editor_.isModified()) return true;
    switch (dialogs_.AskSaveChanges(leaving)) {
        case EditorDialogs::UnsavedChoice::Save: return Save();
        case EditorDialogs::UnsavedChoice::Discard:
            // Only when closing does discarding also remove the recovery copy and mark the work as
            // given up. Leaving for another level keeps the recovery copy.
            if (leaving == EditorDialogs::Leaving::Close) {
                workGivenUp_ = true;
                recovery_.Remove();
            }
            return true;
        case EditorDialogs::UnsavedChoice::Cancel: break;
    }
    return false;
}

// Each file opened or saved moves into the recent list, and its folder becomes the editor's
// starting folder for the next file dialog.
void EditorWindow::FileUsed(const std::filesystem::path& file) {
    recent_.Add(file);
    editor_.setLastFolder(recent_.lastFolder());
    ShowRecentFiles();
}

// The same button starts and stops a check: pressed while one runs, it stops it and reports that.
// Any demo is stopped first.
void EditorWindow::CheckClicked() {
    StopDemo();
    if (checks_->running()) {
        StopCheck(CheckStop::ByTeacher);
        return;
    }
    editor_.EndStroke();
    // showAnswer_ marks this as a check the teacher asked to hear about. A save's own check leaves
    // it false.
    showAnswer_ = true;
    StartCheck(editor_.CurrentLevel());
}

// The level is captured by value, so the check and its answer concern the level as it was at the
// start. CheckFinished records the answer against that same copy.
void EditorWindow::StartCheck(const level::Level& level) {
    checkButton_->setText(QStringLiteral("停止检查"));
    LevelChecker& checker = *checker_;
    checks_->Start(
        [&checker, level](const std::atomic<bool>& cancel) { return checker.Check(level, cancel); },
        [this, level](const CheckAnswer& answer) { CheckFinished(level, answer); });
}

// Every answer that arrives is remembered, even when not shown, so a later save or demo of the
// same level needs no new check. Both flags are read and reset through std::exchange, so each
// applies to this one check only.
void EditorWindow::CheckFinished(const level::Level& level, const CheckAnswer& answer) {
    checkButton_->setText(QStringLiteral("检查关卡"));
    lastCheck_.emplace(level, answer);
    const bool demo = std::exchange(demoAfterCheck_, false);
    if (!std::exchange(showAnswer_, false)) return;
    // A requested demo plays only if the check found a win; any other answer is shown as text
    // instead.
    if (demo && answer.outcome == CheckAnswer::Outcome::Won) {
        PlayDemo(answer);
        return;
    }
    dialogs_.ShowCheckAnswer(AnswerText(answer, level));
}

void EditorWindow::StopCheck(CheckStop stop) {
    // Both flags are cleared here, so the cancelled check's answer is neither shown as a message
    // nor played as a demo.
    checks_->Cancel();
    checkButton_->setText(QStringLiteral("检查关卡"));
    demoAfterCheck_ = false;
    // Only a check asked for with the button or 演示 is spoken of: a save's own check has its
    // question.
    if (!std::exchange(showAnswer_, false)) return;
    CheckAnswer stopped;
    stopped.outcome = CheckAnswer::Outcome::Cancelled;
    switch (stop) {
        case CheckStop::ByTeacher:
            dialogs_.ShowCheckAnswer(AnswerText(stopped, editor_.CurrentLevel()));
            break;
        case CheckStop::ByChange:
            // In passing, so the painting or typing that stopped it goes on.
            dialogs_.ShowNote(QStringLiteral("已停止检查：关卡改了。想知道能不能过，"
                                             "请再按一次“检查关卡”。"),
                              checkButton_);
            break;
        case CheckStop::Quietly: break;
    }
}

// Only an answer for exactly this level counts. One cell different, and the level must be checked
// again.
std::optional<CheckAnswer> EditorWindow::KnownAnswer(const level::Level& level) const {
    if (lastCheck_ && lastCheck_->first == level) return lastCheck_->second;
    return std::nullopt;
}

void EditorWindow::Demo() {
    StopDemo();
    editor_.EndStroke();
    const level::Level level = editor_.CurrentLevel();
    // A remembered answer is used at once: a win plays, anything else is explained, and no check
    // runs.
    if (const std::optional<CheckAnswer> known = KnownAnswer(level)) {
        if (known->outcome == CheckAnswer::Outcome::Won) {
            PlayDemo(*known);
        } else {
            dialogs_.ShowCheckAnswer(AnswerText(*known, level));
        }
        return;
    }
    // A check under way is for this very level, since any change stops it.
    if (!checks_->running()) StartCheck(level);
    // Set even when a check was already running, so that check's answer now leads to the demo.
    showAnswer_ = true;
    demoAfterCheck_ = true;
}

void EditorWindow::PlayDemo(const CheckAnswer& win) {
    // solver::Replay turns the winning moves into frames starting from the current level, and
    // demoAt_ indexes them from 0.
    demoFrames_ = solver::Replay(editor_.CurrentLevel(), win.moves);
    demoAt_ = 0;
    demoAction_->setText(QStringLiteral("停止演示(&D)"));
    ShowDemoFrame();
}

void EditorWindow::NextDemoFrame() {
    // After the last frame the demo ends and the edited level returns.
    if (demoAt_ + 1 >= demoFrames_.size()) {
        StopDemo();
        return;
    }
    ++demoAt_;
    ShowDemoFrame();
}

void EditorWindow::ShowDemoFrame() {
    const solver::Frame& frame = demoFrames_[demoAt_];
    // cells_ is numbered from 1, while a frame's codes start at 0.
    for (int c = 1; c <= level::kCellCount; ++c) {
        cells_[c]->setImage(art_[CellFromCode(frame.codes[c - 1])]);
    }
    // The pause depends on what causes the next frame: kDemoKeyMs for a key, kDemoTickMs for a
    // tick. The last frame waits kDemoEndMs, after which NextDemoFrame stops the demo.
    int pause = kDemoEndMs;
    if (demoAt_ + 1 < demoFrames_.size()) {
        pause =
            demoFrames_[demoAt_ + 1].cause == solver::Frame::Cause::Key ? kDemoKeyMs : kDemoTickMs;
    }
    demoTimer_.start(pause);
}

void EditorWindow::StopDemo() {
    // Returns early when no demo is playing, so Escape, checks and other commands may call it
    // freely. Clearing demoFrames_ is what the 演示 command reads as "not playing".
    if (demoFrames_.empty()) return;
    demoTimer_.stop();
    demoFrames_.clear();
    demoAction_->setText(QStringLiteral("演示(&D)"));
    // Paints the edited level back over the last demo frame.
    ShowLevel();
}

bool EditorWindow::ApproveSave(const level::Level& level) {
    // Without a check runner every save goes through. So does a save of exactly the level the
    // teacher already chose to save anyway.
    if (!checks_ || savedAnyway_ == level) return true;
    // An empty reason lets the save go ahead without asking.
    const QString why = WhyNotShownWinnable(AnswerBeforeSaving(level), level);
    if (why.isEmpty()) return true;
    // Declining the question gives false, so the save does not go ahead.
    if (!dialogs_.AskSaveAnyway(why)) return false;
    // Once per change: the next Ctrl+S of the very same level does not ask again.
    savedAnyway_ = level;
    return true;
}

// A remembered answer is used as it is. Otherwise a check runs and the save waits for it, first
// quietly, then behind a progress dialog.
std::optional<CheckAnswer> EditorWindow::AnswerBeforeSaving(const level::Level& level) {
    if (std::optional<CheckAnswer> known = KnownAnswer(level)) return known;
    // A check under way is for this very level, since any change stops it; its answer now goes
    // to the save rather than to a message of its own.
    showAnswer_ = false;
    demoAfterCheck_ = false;
    if (!checks_->running()) StartCheck(level);
    {
        // Most checks end at once: wait without letting the teacher change anything meanwhile.
        QEventLoop quiet;
        // The loop quits on whichever comes first, the runner's delivered signal or kQuietCheckMs.
        // User input is held back meanwhile, so the level cannot change under the check.
        connect(checks_.get(), &common::JobRunner::delivered, &quiet, &QEventLoop::quit);
        QTimer::singleShot(kQuietCheckMs, &quiet, &QEventLoop::quit);
        quiet.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // If the check is still running after the quiet wait, a window-modal dialog with range 0 to 0
    // shows as busy until delivered accepts it. Its button stops the check quietly, without a
    // message of its own.
    if (checks_->running()) {
        QProgressDialog progress(QStringLiteral("正在检查这一关能不能过……"),
                                 QStringLiteral("停止检查"), 0, 0, this);
        progress.setWindowTitle(ProgramCaption());
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        connect(checks_.get(), &common::JobRunner::delivered, &progress, &QProgressDialog::accept);
        connect(&progress, &QProgressDialog::canceled, this,
                [this] { StopCheck(CheckStop::Quietly); });
        progress.exec();
    }
    // Read again from the remembered answer: nothing if no answer for this level arrived, for one
    // when the teacher stopped the check.
    return KnownAnswer(level);
}

void EditorWindow::TryOut() {
    editor_.EndStroke();
    // An unchanged level plays from its own file; anything else from a copy of the screen.
    std::optional<std::filesystem::path> copy;
    // A copy is needed when the level has no file yet or the screen differs from its file.
    if (!editor_.levelPath() || editor_.isModified()) {
        // The word is checked before any copy is written. A problem is shown and no game starts.
        if (const std::optional<QString> problem = WordProblem(editor_.word())) {
            dialogs_.ShowProblem(*problem);
            return;
        }
        copy = tryOuts_.Write(editor_.CurrentLevel());
        if (!copy) {
            dialogs_.ShowProblem(QStringLiteral("没法为试玩准备关卡文件：文件夹\n%1\n写不进去。"
                                                "请先把关卡保存起来，再试玩。")
                                     .arg(common::NameOf(tryOuts_.folder())));
            return;
        }
    }
    const QString game = GameProgram();
    // Whichever file plays is chosen here: the fresh copy if one was written, otherwise the
    // level's own saved file.
    const std::filesystem::path level = copy ? *copy : *editor_.levelPath();
    // The copy goes once the game has ended; the game may outlive the editor, and then the
    // next editor to start removes it.
    const std::optional<pid_t> started = launcher_.Launch(game, level, [this, copy] {
        if (copy) tryOuts_.Remove(*copy);
    });
    // When the game cannot start, the copy is removed here at once and the message names the
    // program that was sought.
    if (!started) {
        if (copy) tryOuts_.Remove(*copy);
        dialogs_.ShowProblem(QStringLiteral("没能启动游戏：\n%1\n\n"
                                            "游戏程序应该和关卡编辑程序放在同一个文件夹里。")
                                 .arg(QDir::toNativeSeparators(game)));
        return;
    }
    // The started game's process id is recorded with its copy.
    if (copy) tryOuts_.NoteGame(*copy, *started);
}

void EditorWindow::MakePackFromWords() {
    // The dialog is given the user's level folder; its result is not used here.
    WordListDialog dialog(common::UserLevelFolder(), this);
    dialog.exec();
}

}  // namespace editor
