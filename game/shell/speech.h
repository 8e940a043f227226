// Reads the level's word out loud, said and then spelled, without holding up the window.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <string>

#include "game/session/session.h"

class QThread;

namespace shell {

class SpeechOutput;

// The voice renders on a thread of its own and the result plays asynchronously, so neither the
// window nor its timers ever wait for speech. Only the latest request is heard: a newer one, or
// Stop, abandons an older one wherever it is. Without a voice library the game stays silent and
// says so once on stderr.
class Speech : public QObject, public session::WordVoice {
  public:
    // output may be null: then nothing is heard.
    explicit Speech(SpeechOutput* output, QObject* parent = nullptr);
    ~Speech() override;

    // Reads the word out, or plays its recording in place of the word, replacing whatever is being
    // read; a word without letters and without a recording only stops it.
    void Say(const session::Saying& saying) override;
    void Answer(session::Answer answer, const session::Saying& saying) override;
    // Silences what is being read, and what is still being rendered.
    void Stop() override;
    // Reads with the voice of that key from now on, or the most natural one installed when it is
    // not (see voices.h).
    void SetVoice(std::string key);

  private:
    SpeechOutput* output_;
    std::string voiceKey_;
    std::atomic<std::uint64_t> latest_{0};  // the request that may still be heard
    QThread* thread_ = nullptr;             // started at the first request
    QObject* onThread_ = nullptr;           // a context living on thread_, for posting work
    bool reported_ = false;                 // on thread_ only
};

}  // namespace shell
