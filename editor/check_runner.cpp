// One worker thread per check; its answer comes back to the window's thread as a queued call.
#include "editor/check_runner.h"

#include <QMetaObject>

namespace editor {

CheckRunner::CheckRunner(LevelChecker& checker) : checker_(checker) {}

CheckRunner::~CheckRunner() {
    Cancel();
    Join();
}

void CheckRunner::Start(const level::Level& level) {
    if (run_) {
        // The stopped check's answer is stale: it is dropped rather than reported.
        run_->cancel = true;
        run_.reset();
    }
    Join();
    auto run = std::make_shared<Run>();
    run->level = level;
    run_ = run;
    thread_ = std::thread([this, run] {
        const CheckAnswer answer = checker_.Check(run->level, run->cancel);
        // Posted to this object: dropped unread if it is gone by then.
        QMetaObject::invokeMethod(
            this, [this, run, answer] { Finish(run, answer); }, Qt::QueuedConnection);
    });
}

void CheckRunner::Cancel() {
    if (run_) run_->cancel = true;
}

std::optional<CheckAnswer> CheckRunner::AnswerFor(const level::Level& level) const {
    if (last_ && last_->first == level) return last_->second;
    return std::nullopt;
}

void CheckRunner::Finish(const std::shared_ptr<Run>& run, const CheckAnswer& answer) {
    if (run != run_) return;
    run_.reset();
    Join();
    if (answer.outcome != CheckAnswer::Outcome::Cancelled) last_.emplace(run->level, answer);
    emit finished(answer);
}

void CheckRunner::Join() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace editor
