// The check's state: idle, checking for the teacher, for a demo or for a save; and the demo's
// frames played at a child's pace.
#include "editor/level_check_controller.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QWidget>
#include <chrono>

#include "editor/window_title.h"

namespace editor {

namespace {

// A save waits this long for a check before it shows a progress dialog the teacher can stop.
constexpr int kQuietCheckMs = 400;
// A demo at a child's pace: a key every so often, the timers' ticks as the game runs them, and
// the win held a while before the level comes back.
constexpr std::chrono::milliseconds kDemoKey{600};
constexpr std::chrono::milliseconds kDemoEnd{2000};

}  // namespace

LevelCheckController::LevelCheckController(LevelEditor& editor, EditorDialogs& dialogs,
                                           LevelChecker& checker, QWidget* window)
    : editor_(editor), dialogs_(dialogs), checker_(checker), window_(window) {
    demoTimer_.setSingleShot(true);
    connect(&demoTimer_, &QTimer::timeout, this, &LevelCheckController::NextDemoFrame);
}

void LevelCheckController::CheckClicked() {
    StopDemo();
    if (checks_.running()) {
        StopCheck(CheckStop::ByTeacher);
        return;
    }
    editor_.EndStroke();
    showAnswer_ = true;
    StartCheck(editor_.CurrentLevel());
}

void LevelCheckController::DemoClicked() {
    if (demoRunning()) {
        StopDemo();
    } else {
        Demo();
    }
}

void LevelCheckController::LevelChanged() {
    if (checks_.running()) StopCheck(CheckStop::ByChange);
    StopDemo();
}

void LevelCheckController::Close() {
    StopCheck(CheckStop::Quietly);
    StopDemo();
}

void LevelCheckController::StartCheck(const level::Level& level) {
    emit checkingChanged(true);
    LevelChecker& checker = checker_;
    checks_.Start(
        [&checker, level](const std::atomic<bool>& cancel) { return checker.Check(level, cancel); },
        [this, level](const CheckAnswer& answer) { CheckFinished(level, answer); });
}

void LevelCheckController::CheckFinished(const level::Level& level, const CheckAnswer& answer) {
    emit checkingChanged(false);
    lastCheck_.emplace(level, answer);
    const bool demo = std::exchange(demoAfterCheck_, false);
    if (!std::exchange(showAnswer_, false)) return;
    if (demo && answer.outcome == CheckAnswer::Outcome::Won) {
        PlayDemo(answer);
        return;
    }
    dialogs_.ShowCheckAnswer(AnswerText(answer, level));
}

void LevelCheckController::StopCheck(CheckStop stop) {
    checks_.Cancel();
    emit checkingChanged(false);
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
                              noteNear_ ? noteNear_ : window_);
            break;
        case CheckStop::Quietly: break;
    }
}

std::optional<CheckAnswer> LevelCheckController::KnownAnswer(const level::Level& level) const {
    if (lastCheck_ && lastCheck_->first == level) return lastCheck_->second;
    return std::nullopt;
}

void LevelCheckController::Demo() {
    StopDemo();
    editor_.EndStroke();
    const level::Level level = editor_.CurrentLevel();
    if (const std::optional<CheckAnswer> known = KnownAnswer(level)) {
        if (known->outcome == CheckAnswer::Outcome::Won) {
            PlayDemo(*known);
        } else {
            dialogs_.ShowCheckAnswer(AnswerText(*known, level));
        }
        return;
    }
    // A check under way is for this very level, since any change stops it.
    if (!checks_.running()) StartCheck(level);
    showAnswer_ = true;
    demoAfterCheck_ = true;
}

void LevelCheckController::PlayDemo(const CheckAnswer& win) {
    demoFrames_ = solver::Replay(editor_.CurrentLevel(), win.moves);
    demoAt_ = 0;
    emit demoChanged(true);
    ShowDemoFrame();
}

void LevelCheckController::NextDemoFrame() {
    if (demoAt_ + 1 >= demoFrames_.size()) {
        StopDemo();
        return;
    }
    ++demoAt_;
    ShowDemoFrame();
}

void LevelCheckController::ShowDemoFrame() {
    emit showFrame(demoFrames_[demoAt_]);
    std::chrono::milliseconds pause = kDemoEnd;
    if (demoAt_ + 1 < demoFrames_.size()) {
        pause = demoFrames_[demoAt_ + 1].cause == solver::Frame::Cause::Key ? kDemoKey
                                                                            : solver::kTickFrame;
    }
    demoTimer_.start(pause);
}

void LevelCheckController::StopDemo() {
    if (demoFrames_.empty()) return;
    demoTimer_.stop();
    demoFrames_.clear();
    emit demoChanged(false);
    emit demoEnded();
}

bool LevelCheckController::ApproveSave(const level::Level& level) {
    if (savedAnyway_ == level) return true;
    const QString why = WhyNotShownWinnable(AnswerBeforeSaving(level), level);
    if (why.isEmpty()) return true;
    if (!dialogs_.AskSaveAnyway(why)) return false;
    // Once per change: the next Ctrl+S of the very same level does not ask again.
    savedAnyway_ = level;
    return true;
}

std::optional<CheckAnswer> LevelCheckController::AnswerBeforeSaving(const level::Level& level) {
    if (std::optional<CheckAnswer> known = KnownAnswer(level)) return known;
    // A check under way is for this very level, since any change stops it; its answer now goes
    // to the save rather than to a message of its own.
    showAnswer_ = false;
    demoAfterCheck_ = false;
    if (!checks_.running()) StartCheck(level);
    {
        // Most checks end at once: wait without letting the teacher change anything meanwhile.
        QEventLoop quiet;
        connect(&checks_, &common::JobRunner::delivered, &quiet, &QEventLoop::quit);
        QTimer::singleShot(kQuietCheckMs, &quiet, &QEventLoop::quit);
        quiet.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (checks_.running()) {
        QProgressDialog progress(QStringLiteral("正在检查这一关能不能过……"),
                                 QStringLiteral("停止检查"), 0, 0, window_);
        progress.setWindowTitle(ProgramCaption());
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        connect(&checks_, &common::JobRunner::delivered, &progress, &QProgressDialog::accept);
        connect(&progress, &QProgressDialog::canceled, this,
                [this] { StopCheck(CheckStop::Quietly); });
        progress.exec();
    }
    return KnownAnswer(level);
}

}  // namespace editor
