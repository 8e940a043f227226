// A thread per job; each reports back to the window's thread as a queued call.
#include "common/job_runner.h"

#include <QMetaObject>
#include <algorithm>

namespace common {

JobRunner::~JobRunner() {
    Cancel();
    for (const std::shared_ptr<Job>& job : stopping_) job->thread.join();
}

void JobRunner::Launch(Task task) {
    Cancel();
    auto job = std::make_shared<Job>();
    current_ = job;
    // The thread is stored before this returns, and the report it posts runs on this thread only
    // after that, so Finished always finds a thread to join.
    job->thread = std::thread([this, job, task = std::move(task)] {
        std::function<void()> deliver = task(job->cancel);
        // Posted to this object: dropped unread if it is gone by then.
        QMetaObject::invokeMethod(
            this, [this, job, deliver = std::move(deliver)] { Finished(job, deliver); },
            Qt::QueuedConnection);
    });
}

void JobRunner::Cancel() {
    if (!current_) return;
    current_->cancel = true;
    stopping_.push_back(std::move(current_));
    current_.reset();
}

void JobRunner::Finished(const std::shared_ptr<Job>& job, const std::function<void()>& deliver) {
    // The thread has nothing left to do but end.
    job->thread.join();
    if (job != current_) {
        std::erase(stopping_, job);
        return;
    }
    current_.reset();
    deliver();
    emit delivered();
}

}  // namespace common
