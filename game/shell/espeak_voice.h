// The espeak-ng synthesizer's English voice: robotic, but installed almost everywhere.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "game/shell/voice.h"

namespace shell {

class EspeakVoice : public Voice {
  public:
    // The one instance; construction and destruction are private, so nothing else makes or deletes
    // one.
    static EspeakVoice& Shared();

    bool Open(std::string& error) override;
    bool Say(const std::string& word, bool spelled, const Sink& sink) override;
    int rate() const override { return rate_; }

  private:
    EspeakVoice();
    ~EspeakVoice() override;

    struct Api;
    // Held by Open and Say, so the single attempt to open and each utterance run one at a time.
    std::mutex mutex_;
    std::unique_ptr<Api> api_;
    bool tried_ = false;
    std::string error_;
    // Atomic because rate() reads it without taking the mutex.
    std::atomic<int> rate_{0};
};

}  // namespace shell
