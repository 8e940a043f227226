// Makes a pack on a worker thread, so the editor stays awake while the levels are searched for.
#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "game/packmaker/pack_maker.h"

namespace editor {

using PackResult = std::variant<std::vector<packmaker::PackLevel>, packmaker::PackFailure>;

class PackRunner : public QObject {
    Q_OBJECT

  public:
    PackRunner() = default;
    // Stops a pack under way and waits for its thread.
    ~PackRunner() override;

    // Starts making the pack; one at a time.
    void Start(std::vector<std::string> words, packmaker::Difficulty difficulty,
               std::uint64_t seed);
    // Stops the pack under way at once: no `finished` comes for it, and its thread ends soon.
    void Cancel();
    bool running() const { return run_ != nullptr; }

  signals:
    // On the window's thread.
    void progressed(int made, int total);
    void finished(const editor::PackResult& result);

  private:
    struct Run {
        std::atomic<bool> cancel{false};
    };

    void Finish(const std::shared_ptr<Run>& run, const PackResult& result);
    void Join();

    std::shared_ptr<Run> run_;
    std::thread thread_;
};

}  // namespace editor
