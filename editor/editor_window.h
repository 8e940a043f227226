// The editor's one window: a menu bar above the client area, which holds the palette, the board,
// the word box and the open, save, check and try buttons.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "common/job_runner.h"
#include "editor/editor_dialogs.h"
#include "editor/game_launcher.h"
#include "editor/level_checker.h"
#include "editor/level_editor.h"
#include "editor/quit_signals.h"
#include "editor/recent_files.h"
#include "editor/recovery_copy.h"
#include "editor/template_art.h"
#include "editor/tryout_copies.h"
#include "game/solver/replay.h"
#include "level/board.h"

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;

namespace editor {

class HelpWindow;
class ImageBox;

// What the window talks to beyond itself; each left out is the desktop's own, and the checker the
// level solver.
struct WindowSeams {
    EditorDialogs* dialogs = nullptr;
    GameLauncher* launcher = nullptr;
    LevelChecker* checker = nullptr;
};

class EditorWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit EditorWindow(WindowSeams seams = {});
    // Keeps unsaved work in the recovery copy, unless the teacher gave it up.
    ~EditorWindow() override;

    const LevelEditor& levelEditor() const { return editor_; }
    LevelEditor& levelEditor() { return editor_; }
    // Below the menu bar: every control, at the place the layout gives it.
    QWidget* clientArea() const { return client_; }

    // Once the window is up: offers the unsaved work an editor that ended without its question
    // left, then opens `level` (as the command line names it; empty for none), asking first when
    // that would replace changes.
    void Start(const QString& level);
    // The desktop's logout: with `mayAsk`, asks about unsaved changes as closing does; without,
    // keeps them in the recovery copy. False stops the logout.
    bool AgreeToLogout(bool mayAsk);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildPalette();
    void BuildBoard();
    void BuildWordBox();
    void BuildCommands();
    void BuildMenus();
    void ShowRecentFiles();
    ImageBox* AddTemplate(const QString& name, const QRect& geometry, const QImage& image,
                          bool bordered);
    QPushButton* AddButton(const QString& name, const QString& text, const QRect& geometry);
    void Pick(Cell cell);
    // A press, drag or release on the board, in client coordinates.
    void StrokeFrom(QPoint at);
    void StrokeTo(QPoint at);
    void StrokeEnd(QPoint at);
    // Shows what the editor holds: every cell, the word and the chosen template.
    void ShowLevel();
    void ShowTitle();

    // The file commands. Each asks first when it would replace unsaved changes.
    void NewLevel();
    void OpenLevel();
    void OpenRecent(const std::filesystem::path& file);
    // Ctrl+S, and the close question's 保存: true once saved.
    bool Save();
    // btnSAVE and Save As, always with the dialog.
    bool SaveAs();
    // Unsaved changes are about to give way: true once they are saved or given up.
    bool MayLeave(EditorDialogs::Leaving leaving);
    void FileUsed(const std::filesystem::path& file);

    // Whether the level about to be saved may be: winnable, or the teacher says so.
    bool ApproveSave(const level::Level& level);
    // The check's answer for this level, waiting for a check when none is known; nothing when the
    // teacher stopped it.
    std::optional<CheckAnswer> AnswerBeforeSaving(const level::Level& level);
    void CheckClicked();
    // Checks this level on the worker thread, stopping a check under way.
    void StartCheck(const level::Level& level);
    // The answer of a check that finished for exactly this level.
    std::optional<CheckAnswer> KnownAnswer(const level::Level& level) const;
    void CheckFinished(const level::Level& level, const CheckAnswer& answer);
    // Who stops the check under way, to say so: the teacher hears it, a change to the level
    // notes it in passing, a save's own check or closing says nothing.
    enum class CheckStop { ByTeacher, ByChange, Quietly };
    // The check under way answers nothing.
    void StopCheck(CheckStop stop);
    // 演示: the check's win played on the board, the level itself untouched; a check first when
    // none is known.
    void Demo();
    void PlayDemo(const CheckAnswer& win);
    void NextDemoFrame();
    void ShowDemoFrame();
    // Back to the level as it is; nothing when no demo runs.
    void StopDemo();
    void LevelChanged();
    void TryOut();
    void MakePackFromWords();

    // The recovery copy brought up to date with the level on screen.
    void KeepWork();
    // Says once, in the note under the board, that unsaved work cannot be kept and where.
    void WarnIfWorkIsNotKept();
    void OfferLeftWork();
    // SIGTERM or SIGHUP: the work goes to the recovery copy and the window closes unasked.
    void EndKeepingWork();

    std::unique_ptr<EditorDialogs> ownDialogs_;
    std::unique_ptr<DetachedGameLauncher> ownLauncher_;
    std::unique_ptr<LevelChecker> ownChecker_;
    EditorDialogs& dialogs_;
    GameLauncher& launcher_;
    // Without a checker there is no check: no button, and saves are not held up.
    LevelChecker* checker_;
    std::unique_ptr<common::JobRunner> checks_;
    // The answer of the last check that finished, and the level it was about: an unchanged level
    // is not checked twice.
    std::optional<std::pair<level::Level, CheckAnswer>> lastCheck_;
    QPushButton* checkButton_ = nullptr;
    // The running check was asked for with the button, so its answer is shown when it comes.
    bool showAnswer_ = false;
    // The running check was asked for by 演示: a win is played rather than told.
    bool demoAfterCheck_ = false;
    // The demo under way: its boards, the one on screen, and the pause before the next.
    std::vector<solver::Frame> demoFrames_;
    std::size_t demoAt_ = 0;
    QTimer demoTimer_;
    QAction* demoAction_ = nullptr;
    // A level the teacher chose to save though it was not shown winnable: not asked again.
    std::optional<level::Level> savedAnyway_;
    LevelEditor editor_;
    TemplateArt art_;
    RecentFiles recent_;
    RecoveryCopy recovery_;
    TryOutCopies tryOuts_;
    QuitSignals quitSignals_;
    QTimer recoveryDelay_;
    // The teacher gave up the unsaved work: it is not kept for the next start.
    bool workGivenUp_ = false;
    // The teacher was told that the recovery copy cannot be kept.
    bool workNotKeptTold_ = false;
    // The recovery copy was brought up to date as the window closed.
    bool closed_ = false;
    // Leaving was answered for the level as it is (at logout), or the window ends keeping the
    // work: closing asks nothing more.
    bool endAgreed_ = false;
    QWidget* client_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    HelpWindow* help_ = nullptr;
    std::array<ImageBox*, level::kSlotCount> cells_{};
    ImageBox* currentBox_ = nullptr;
    QLineEdit* wordBox_ = nullptr;
    // Where the pointer was last seen during a drag over the board.
    QPoint strokeAt_;
};

}  // namespace editor
