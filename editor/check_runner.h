// Runs level checks on a worker thread so the window never waits for one, and remembers the last
// answer so an unchanged level is not checked twice.
#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "editor/level_checker.h"

namespace editor {

class CheckRunner : public QObject {
    Q_OBJECT

  public:
    explicit CheckRunner(LevelChecker& checker);
    // Stops a check under way and waits for its thread.
    ~CheckRunner() override;

    // Checks this level; a check under way for another is stopped first.
    void Start(const level::Level& level);
    // Stops the check under way; `finished` then reports it Cancelled.
    void Cancel();
    bool running() const { return run_ != nullptr; }
    // The answer a finished check gave for exactly this level.
    std::optional<CheckAnswer> AnswerFor(const level::Level& level) const;

  signals:
    // On the window's thread, once per Start.
    void finished(const editor::CheckAnswer& answer);

  private:
    struct Run {
        level::Level level;
        std::atomic<bool> cancel{false};
    };

    void Finish(const std::shared_ptr<Run>& run, const CheckAnswer& answer);
    void Join();

    LevelChecker& checker_;
    std::shared_ptr<Run> run_;
    std::thread thread_;
    std::optional<std::pair<level::Level, CheckAnswer>> last_;
};

}  // namespace editor
