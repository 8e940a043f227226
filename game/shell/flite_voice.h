// The flite synthesizer's US English voice slt: a recorded speaker's voice, the most natural of
// the synthesizers the game can use.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "game/shell/voice.h"

namespace shell {

class FliteVoice : public Voice {
  public:
    static FliteVoice& Shared();

    bool Open(std::string& error) override;
    bool Say(const std::string& word, bool spelled, const Sink& sink) override;
    int rate() const override { return rate_; }

  private:
    FliteVoice();
    ~FliteVoice() override;

    struct Api;
    std::mutex mutex_;
    std::unique_ptr<Api> api_;
    bool tried_ = false;
    std::string error_;
    std::atomic<int> rate_{0};
};

}  // namespace shell
