// The editor's one window: palette, board, word box, and the open, save, check and try buttons.
#pragma once

#include <QPoint>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "common/job_runner.h"
#include "editor/editor_dialogs.h"
#include "editor/game_launcher.h"
#include "editor/level_checker.h"
#include "editor/level_editor.h"
#include "editor/template_art.h"
#include "level/board.h"

class QLineEdit;
class QPushButton;

namespace editor {

class ImageBox;

// What the window talks to beyond itself; each left out is the desktop's own, and the checker the
// level solver.
struct WindowSeams {
    EditorDialogs* dialogs = nullptr;
    GameLauncher* launcher = nullptr;
    LevelChecker* checker = nullptr;
};

class EditorWindow : public QWidget {
    Q_OBJECT

  public:
    explicit EditorWindow(WindowSeams seams = {});
    ~EditorWindow() override;

    const LevelEditor& levelEditor() const { return editor_; }
    // For the command line: LevelEditor::OpenLevelFile(path) opens a level named there.
    LevelEditor& levelEditor() { return editor_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildPalette();
    void BuildBoard();
    void BuildWordBox();
    void BuildCommands();
    ImageBox* AddTemplate(const QString& name, const QRect& geometry, const QImage& image,
                          bool bordered);
    QPushButton* AddButton(const QString& name, const QString& text, const QRect& geometry);
    void Pick(Cell cell);
    // A press, drag or release on the board, in window coordinates.
    void StrokeFrom(QPoint at);
    void StrokeTo(QPoint at);
    void StrokeEnd(QPoint at);
    // Shows what the editor holds: every cell, the word and the chosen template.
    void ShowLevel();
    // The save command, as btnSAVE and the close question run it; true once saved.
    bool Save();
    // Whether the level about to be saved may be: winnable, or the teacher says so.
    bool ApproveSave(const level::Level& level);
    // The check's answer for this level, waiting for a check when none is known; nothing when the
    // teacher stopped it.
    std::optional<CheckAnswer> AnswerBeforeSaving(const level::Level& level);
    void CheckClicked();
    // Checks this level on the worker thread, stopping a check under way.
    void StartCheck(const level::Level& level);
    void CheckFinished(const level::Level& level, const CheckAnswer& answer);
    // Stops the check under way: it answers nothing.
    void StopCheck();
    void LevelChanged();
    void TryOut();
    void MakePackFromWords();

    std::unique_ptr<EditorDialogs> ownDialogs_;
    std::unique_ptr<GameLauncher> ownLauncher_;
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
    LevelEditor editor_;
    TemplateArt art_;
    std::array<ImageBox*, level::kSlotCount> cells_{};
    ImageBox* currentBox_ = nullptr;
    QLineEdit* wordBox_ = nullptr;
    // Where the pointer was last seen during a drag over the board.
    QPoint strokeAt_;
};

}  // namespace editor
