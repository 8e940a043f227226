// The editor's menus, built once; only the recent files' entries change as files are used.
#include "editor/editor_menus.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>

#include "common/file_names.h"
#include "editor/editor_layout.h"
#include "level/level_pack.h"

namespace editor {

namespace {

// The object name lets the action be found by name. Leaving `keys` at its default sets an empty
// shortcut list.
QAction* AddCommand(QMenu* menu, const char* name, const QString& text,
                    const QList<QKeySequence>& keys = {}) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    return action;
}

// The menu copies the bar's font as it is at this call, so the bar's font has to be set first.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& title) {
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setFont(bar->font());
    return menu;
}

// A recent file as its menu entry shows it: "&1 ~/levels/fox.bdt".
QString RecentEntry(int number, const std::filesystem::path& file) {
    // The home folder is shown as "~" only when the name starts with it followed by a separator.
    // Each "&" is doubled so that Qt shows it as a character rather than taking it as a mnemonic;
    // the leading "&%1" makes the entry's number its key.
    QString shown = QDir::toNativeSeparators(common::NameOf(file));
    const QString home = QDir::homePath();
    if (shown.startsWith(home + '/')) shown = '~' + shown.mid(home.size());
    shown.replace('&', QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(number).arg(shown);
}

}  // namespace

// The bar's font is set before any menu is built, because AddMenu copies it. The file commands
// then start in the folder last used, as remembered by the recent files list.
EditorMenus::EditorMenus(QMainWindow& window, LevelEditor& editor, FileCommands& files,
                         LevelCheckController* check, MenuTargets targets)
    : QObject(&window), editor_(editor), files_(files), targets_(std::move(targets)) {
    QMenuBar* bar = window.menuBar();
    QFont menuFont = window.font();
    menuFont.setPixelSize(layout::kMenuPixels);
    bar->setFont(menuFont);
    BuildFileMenu(window);
    BuildEditMenu(bar);
    BuildLevelMenu(window, check);
    BuildHelpMenu(bar);
    files_.setLastFolder(recent_.lastFolder());
    // Every file the commands open or save comes back here, moving it to the recent list and
    // refreshing the menu.
    connect(&files_, &FileCommands::fileUsed, this, &EditorMenus::FileUsed);
}

void EditorMenus::BuildFileMenu(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    file_ = AddMenu(bar, "mnuFile", QStringLiteral("文件(&F)"));
    connect(AddCommand(file_, "mnuWordList", QStringLiteral("单词表生成关卡…"),
                       {QKeySequence(Qt::CTRL | Qt::Key_L)}),
            &QAction::triggered, this, [this] { targets_.makePackFromWords(); });
    connect(AddCommand(file_, "mnuExportPack", QStringLiteral("导出关卡包…")), &QAction::triggered,
            this, [this] { targets_.exportPack(); });
    connect(AddCommand(file_, "mnuImportPack", QStringLiteral("导入关卡包…")), &QAction::triggered,
            this, [this] { targets_.importPack(); });
    file_->addSeparator();
    connect(AddCommand(file_, "mnuNew", QStringLiteral("新建(&N)"), {QKeySequence::New}),
            &QAction::triggered, &files_, &FileCommands::NewLevel);
    connect(AddCommand(file_, "mnuOpen", QStringLiteral("打开(&O)…"), {QKeySequence::Open}),
            &QAction::triggered, &files_, &FileCommands::OpenChosen);
    // The recent-files submenu is added with addMenu on the File menu, not through AddMenu, so it
    // sets its own name and font here.
    recentMenu_ = file_->addMenu(QStringLiteral("最近打开(&R)"));
    recentMenu_->setObjectName(QStringLiteral("mnuRecent"));
    recentMenu_->setFont(bar->font());
    file_->addSeparator();
    connect(AddCommand(file_, "mnuSave", QStringLiteral("保存(&S)"), {QKeySequence::Save}),
            &QAction::triggered, &files_, &FileCommands::Save);
    connect(AddCommand(file_, "mnuSaveAs", QStringLiteral("另存为(&A)…"),
                       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}),
            &QAction::triggered, &files_, &FileCommands::SaveLevelFile);
    file_->addSeparator();
    connect(AddCommand(file_, "mnuExit", QStringLiteral("退出(&X)"),
                       {QKeySequence(Qt::CTRL | Qt::Key_Q)}),
            &QAction::triggered, &window, &QWidget::close);
    // The recent-files submenu already exists at this point, so it can be filled from the stored
    // list right away.
    ShowRecentFiles();
}

void EditorMenus::BuildEditMenu(QMenuBar* bar) {
    edit_ = AddMenu(bar, "mnuEdit", QStringLiteral("编辑(&E)"));
    QAction* undo = AddCommand(edit_, "mnuUndo", QStringLiteral("撤销(&U)"), {QKeySequence::Undo});
    QAction* redo = AddCommand(
        edit_, "mnuRedo", QStringLiteral("重做(&R)"),
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(undo, &QAction::triggered, &editor_, &LevelEditor::Undo);
    connect(redo, &QAction::triggered, &editor_, &LevelEditor::Redo);
    // The two actions start in the undo stack's present state and then follow its signals, so they
    // are greyed exactly when there is nothing to undo or redo.
    undo->setEnabled(editor_.history().canUndo());
    redo->setEnabled(editor_.history().canRedo());
    connect(&editor_.history(), &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&editor_.history(), &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    edit_->addSeparator();
    fill_ = AddCommand(edit_, "mnuFill", QStringLiteral("填充(&F)"),
                       {QKeySequence(Qt::CTRL | Qt::Key_F)});
    // Fill is only a checkable toggle with no triggered handler; the window reads its checked
    // state on each press on the board.
    fill_->setCheckable(true);
    fill_->setToolTip(QStringLiteral("点一个格子，和它连在一起的同样的格子都换成当前的图案"));
}

void EditorMenus::BuildLevelMenu(QMainWindow& window, LevelCheckController* check) {
    level_ = AddMenu(window.menuBar(), "mnuLevel", QStringLiteral("关卡(&L)"));
    // A null `check` leaves out Check, Demo and the Escape key that stops a demo.
    if (check) {
        connect(AddCommand(level_, "mnuCheck", QStringLiteral("检查关卡(&C)"),
                           {QKeySequence(Qt::Key_F5)}),
                &QAction::triggered, check, &LevelCheckController::CheckClicked);
        QAction* demo =
            AddCommand(level_, "mnuDemo", QStringLiteral("演示(&D)"), {QKeySequence(Qt::Key_F6)});
        connect(demo, &QAction::triggered, check, &LevelCheckController::DemoClicked);
        connect(check, &LevelCheckController::demoChanged, demo, [demo](bool running) {
            demo->setText(running ? QStringLiteral("停止演示(&D)") : QStringLiteral("演示(&D)"));
        });
        // Escape is a shortcut on the window, not a menu key, so it stops the demo wherever the
        // focus is.
        auto* stop = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
        connect(stop, &QShortcut::activated, check, &LevelCheckController::StopDemo);
    }
    connect(AddCommand(level_, "mnuTryOut", QStringLiteral("试玩(&T)"), {QKeySequence(Qt::Key_F7)}),
            &QAction::triggered, this, [this] { targets_.tryOut(); });
    level_->addSeparator();
    connect(AddCommand(level_, "mnuPreviousLevel", QStringLiteral("上一关(&P)"),
                       {QKeySequence(Qt::Key_PageUp)}),
            &QAction::triggered, this, [this] { StepThroughPack(-1); });
    connect(AddCommand(level_, "mnuNextLevel", QStringLiteral("下一关(&N)"),
                       {QKeySequence(Qt::Key_PageDown)}),
            &QAction::triggered, this, [this] { StepThroughPack(1); });
}

// The neighbour is looked up in the levels of the current file's folder, in the order LevelsIn
// returns them. For example, with five levels and the current one at index 4, a step of 1 gives
// place 5, which is past the end, so nothing happens. The user is asked about unsaved changes only
// when a neighbour exists.
void EditorMenus::StepThroughPack(int step) {
    const std::optional<std::filesystem::path>& current = editor_.levelPath();
    // A level that has never been saved has no path, so there is no folder to step through.
    if (!current) return;
    const std::vector<std::filesystem::path> pack = level::LevelsIn(current->parent_path());
    const auto at = std::find_if(pack.begin(), pack.end(), [&](const std::filesystem::path& file) {
        // SameFile is used rather than ==, because the current path and the listed path may spell
        // the same file differently.
        return level::SameFile(file, *current);
    });
    // If the current file is not among the folder's levels, there is no position to step from.
    if (at == pack.end()) return;
    const auto place = (at - pack.begin()) + step;
    if (place < 0 || place >= static_cast<std::ptrdiff_t>(pack.size())) return;
    if (files_.MayLeave(EditorDialogs::Leaving::AnotherLevel)) {
        files_.OpenLevelFile(common::NameOf(pack[static_cast<std::size_t>(place)]));
    }
}

void EditorMenus::BuildHelpMenu(QMenuBar* bar) {
    QMenu* help = AddMenu(bar, "mnuHelp", QStringLiteral("帮助(&H)"));
    connect(AddCommand(help, "mnuHelpTopics", QStringLiteral("关卡编辑帮助(&H)"),
                       {QKeySequence::HelpContents}),
            &QAction::triggered, this, [this] { targets_.showHelp(); });
}

// The submenu is rebuilt from scratch on each change. Entries are numbered from 1, and a Clear
// entry follows them only when there are files. An empty list disables the submenu.
void EditorMenus::ShowRecentFiles() {
    recentMenu_->clear();
    const std::vector<std::filesystem::path> files = recent_.files();
    for (std::size_t i = 0; i < files.size(); ++i) {
        QAction* entry = recentMenu_->addAction(RecentEntry(static_cast<int>(i) + 1, files[i]));
        // The path is captured by value because `files` is a local copy that goes away when this
        // method returns.
        connect(entry, &QAction::triggered, this, [this, file = files[i]] { OpenRecent(file); });
    }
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

void EditorMenus::OpenRecent(const std::filesystem::path& file) {
    // If the user cancels the question about unsaved changes, the list and the level stay as they
    // are.
    if (!files_.MayLeave(EditorDialogs::Leaving::AnotherLevel)) return;
    // A file that is gone or is no level any more leaves the list once the teacher has been told.
    if (!files_.OpenLevelFile(common::NameOf(file))) {
        recent_.Remove(file);
        ShowRecentFiles();
    }
}

// Add comes before lastFolder is read, so the folder handed to the file commands is the one just
// used.
void EditorMenus::FileUsed(const std::filesystem::path& file) {
    recent_.Add(file);
    files_.setLastFolder(recent_.lastFolder());
    ShowRecentFiles();
}

}  // namespace editor
