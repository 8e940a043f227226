// The editor's menu bar: 文件 (the word list, new, open, recent files, save, exit), 编辑 (undo,
// redo, the fill tool), 关卡 (check, demo, try) and 帮助, with their keys.
#pragma once

#include <QObject>
#include <filesystem>
#include <functional>

#include "editor/file_commands.h"
#include "editor/level_check_controller.h"
#include "editor/level_editor.h"
#include "editor/recent_files.h"

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;

namespace editor {

// What the menus start that lives elsewhere in the window.
struct MenuTargets {
    std::function<void()> makePackFromWords;
    std::function<void()> exportPack;
    std::function<void()> importPack;
    std::function<void()> tryOut;
    std::function<void()> showHelp;
};

class EditorMenus : public QObject {
    Q_OBJECT

  public:
    // Without a check there are no 检查 and 演示 entries.
    EditorMenus(QMainWindow& window, LevelEditor& editor, FileCommands& files,
                LevelCheckController* check, MenuTargets targets);

    QMenu* fileMenu() const { return file_; }
    QMenu* editMenu() const { return edit_; }
    QMenu* levelMenu() const { return level_; }
    // Checked while a click on the board fills an area rather than painting a cell.
    const QAction* fillTool() const { return fill_; }
    const RecentFiles& recentFiles() const { return recent_; }

  private:
    void BuildFileMenu(QMainWindow& window);
    void BuildEditMenu(QMenuBar* bar);
    void BuildLevelMenu(QMainWindow& window, LevelCheckController* check);
    void BuildHelpMenu(QMenuBar* bar);
    void ShowRecentFiles();
    // Opens the level `step` places after (or before) the one shown in its folder's order, after
    // asking to save changes; nothing past either end.
    void StepThroughPack(int step);
    void OpenRecent(const std::filesystem::path& file);
    void FileUsed(const std::filesystem::path& file);

    LevelEditor& editor_;
    FileCommands& files_;
    MenuTargets targets_;
    RecentFiles recent_;
    QMenu* file_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* edit_ = nullptr;
    QMenu* level_ = nullptr;
    QAction* fill_ = nullptr;
};

}  // namespace editor
