// 检查关卡 and 演示: the check of the level on screen on a worker thread, stopped by the teacher
// or by any change; its answer told, played as a demo, or awaited by a save.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/job_runner.h"
#include "editor/editor_dialogs.h"
#include "editor/level_checker.h"
#include "editor/level_editor.h"
#include "game/solver/replay.h"

class QWidget;

namespace editor {

class LevelCheckController : public QObject {
    Q_OBJECT

  public:
    // `window` holds the save's progress dialog; notes are shown by `noteNear`.
    LevelCheckController(LevelEditor& editor, EditorDialogs& dialogs, LevelChecker& checker,
                         QWidget* window);

    void setNoteAnchor(QWidget* near) { noteNear_ = near; }

    // 检查关卡: starts a check of the level on screen, or stops the one under way.
    void CheckClicked();
    // 演示: the check's win played on the board, the level itself untouched; a check first when
    // none is known. During a demo, stops it.
    void DemoClicked();
    // Back to the level as it is; nothing when no demo runs.
    void StopDemo();
    bool demoRunning() const { return !demoFrames_.empty(); }
    // The board or word changed: an answer about a board no longer on screen would mislead.
    void LevelChanged();
    // The window is closing: the check under way is dropped without a word.
    void Close();
    // Whether the level about to be saved may be: winnable, or the teacher says so.
    bool ApproveSave(const level::Level& level);

  signals:
    void checkingChanged(bool running);
    void demoChanged(bool running);
    // A board of the demo to draw in place of the level.
    void showFrame(const solver::Frame& frame);
    // The demo is over: the level itself is drawn again.
    void demoEnded();

  private:
    // Who stops the check under way, to say so: the teacher hears it, a change to the level
    // notes it in passing, a save's own check or closing says nothing.
    enum class CheckStop { ByTeacher, ByChange, Quietly };

    // Checks this level on the worker thread, stopping a check under way.
    void StartCheck(const level::Level& level);
    // The answer of a check that finished for exactly this level.
    std::optional<CheckAnswer> KnownAnswer(const level::Level& level) const;
    void CheckFinished(const level::Level& level, const CheckAnswer& answer);
    // The check under way answers nothing.
    void StopCheck(CheckStop stop);
    // The check's answer for this level, waiting for a check when none is known; nothing when the
    // teacher stopped it.
    std::optional<CheckAnswer> AnswerBeforeSaving(const level::Level& level);
    void Demo();
    void PlayDemo(const CheckAnswer& win);
    void NextDemoFrame();
    void ShowDemoFrame();

    LevelEditor& editor_;
    EditorDialogs& dialogs_;
    LevelChecker& checker_;
    QWidget* window_;
    QWidget* noteNear_ = nullptr;
    common::JobRunner checks_;
    // The answer of the last check that finished, and the level it was about: an unchanged level
    // is not checked twice.
    std::optional<std::pair<level::Level, CheckAnswer>> lastCheck_;
    // The running check was asked for with the button, so its answer is shown when it comes.
    bool showAnswer_ = false;
    // The running check was asked for by 演示: a win is played rather than told.
    bool demoAfterCheck_ = false;
    // The demo under way: its boards, the one on screen, and the pause before the next.
    std::vector<solver::Frame> demoFrames_;
    std::size_t demoAt_ = 0;
    QTimer demoTimer_;
    // A level the teacher chose to save though it was not shown winnable: not asked again.
    std::optional<level::Level> savedAnyway_;
};

}  // namespace editor
