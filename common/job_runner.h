// Runs one long search at a time on a worker thread and hands its result to the window's thread,
// so the window never waits for it. The editor's check and the game's hint both go through here.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace common {

class JobRunner : public QObject {
    Q_OBJECT

  public:
    JobRunner() = default;
    // Cancels every job and waits for their threads: whatever a job uses may go after this.
    ~JobRunner() override;

    // Runs work(cancel) on a thread of its own; unless the job is cancelled first, deliver(result)
    // then runs on this object's thread. A job under way is cancelled first. work should return
    // soon after cancel turns true.
    template <typename Work, typename Deliver>
    void Start(Work work, Deliver deliver) {
        using Result = std::invoke_result_t<Work&, const std::atomic<bool>&>;
        Launch([work = std::move(work), deliver = std::move(deliver)](
                   const std::atomic<bool>& cancel) mutable -> std::function<void()> {
            return [deliver = std::move(deliver), result = std::make_shared<Result>(work(cancel))] {
                deliver(*result);
            };
        });
    }
    // The job under way delivers nothing, now or later; its thread ends on its own.
    void Cancel();
    bool running() const { return current_ != nullptr; }

  signals:
    // Right after a result was handed to its deliver, once per job not cancelled.
    void delivered();

  private:
    struct Job {
        std::atomic<bool> cancel{false};
        std::thread thread;
    };
    // Runs on the job's thread; what it returns runs on this object's thread.
    using Task = std::function<std::function<void()>(const std::atomic<bool>& cancel)>;

    void Launch(Task task);
    void Finished(const std::shared_ptr<Job>& job, const std::function<void()>& deliver);

    std::shared_ptr<Job> current_;
    // Cancelled jobs whose threads have not ended yet; each is joined when it reports back.
    std::vector<std::shared_ptr<Job>> stopping_;
};

}  // namespace common
