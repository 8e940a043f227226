// One worker thread per pack; its progress and result come back as queued calls.
#include "editor/pack_runner.h"

#include <QMetaObject>

namespace editor {

PackRunner::~PackRunner() {
    Cancel();
    Join();
}

void PackRunner::Start(std::vector<std::string> words, packmaker::Difficulty difficulty,
                       std::uint64_t seed) {
    Join();
    auto run = std::make_shared<Run>();
    run_ = run;
    thread_ = std::thread([this, run, words = std::move(words), difficulty, seed] {
        const auto progress = [this, run](int made, int total) {
            QMetaObject::invokeMethod(
                this,
                [this, run, made, total] {
                    if (run == run_) emit progressed(made, total);
                },
                Qt::QueuedConnection);
        };
        PackResult result = packmaker::MakePack(words, difficulty, seed, progress, &run->cancel);
        // Posted to this object: dropped unread if it is gone by then.
        QMetaObject::invokeMethod(
            this, [this, run, result = std::move(result)] { Finish(run, result); },
            Qt::QueuedConnection);
    });
}

void PackRunner::Cancel() {
    if (run_) run_->cancel = true;
    run_.reset();
}

void PackRunner::Finish(const std::shared_ptr<Run>& run, const PackResult& result) {
    if (run != run_) return;
    run_.reset();
    Join();
    emit finished(result);
}

void PackRunner::Join() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace editor
