// Requests for speech go to the voice's thread; the samples come back to be played.
#include "game/shell/speech.h"

#include <QThread>
#include <cstdio>
#include <utility>

#include "common/sound_file.h"
#include "game/shell/speech_output.h"
#include "game/shell/voice.h"
#include "game/shell/voices.h"

namespace shell {

Speech::Speech(SpeechOutput* output, QObject* parent) : QObject(parent), output_(output) {}

// Raising latest_ first makes the abandoned check true for any reading in flight, so Recite can
// end early and wait() returns soon; onThread_ is deleted only after the thread has stopped, so
// nothing still runs on it.
Speech::~Speech() {
    ++latest_;  // abandons a reading being rendered, so the thread ends soon
    if (thread_ != nullptr) {
        thread_->quit();
        thread_->wait();
        delete onThread_;
    }
}

void Speech::Say(const session::Saying& saying) {
    Reading reading = ReadingOf(saying.word);
    // Nothing to say and nothing to play: only the current speech is silenced, and no thread is
    // started.
    if (reading.letters.empty() && !saying.recording) {
        Stop();
        return;
    }
    // Each later Say or Stop raises latest_ past this number, which abandons this request, e.g.
    // Say takes 5 and Stop makes it 6.
    const std::uint64_t request = ++latest_;
    if (thread_ == nullptr) {
        thread_ = new QThread(this);
        thread_->setObjectName(QStringLiteral("voice"));
        // Made without a parent, since moveToThread refuses an object that has one; the destructor
        // deletes it.
        onThread_ = new QObject;
        onThread_->moveToThread(thread_);
        thread_->start(QThread::LowPriority);
    }
    QMetaObject::invokeMethod(
        onThread_,
        [this, request, reading = std::move(reading), recording = saying.recording,
         key = voiceKey_]() mutable {
            // Checked before the file is read, and handed to Recite so rendering can stop partway
            // through.
            auto abandoned = [&] { return latest_.load() != request; };
            if (abandoned()) return;
            std::string error;
            if (recording) {
                reading.recording = common::ReadSoundFile(*recording, error);
                // The synthesizer says the word instead, as if there were no recording.
                if (reading.recording.samples.empty()) {
                    std::fprintf(stderr, "Plinkard: cannot play %s: %s\n", recording->c_str(),
                                 error.c_str());
                }
            }
            Voice* voice = OpenVoice(key, error);
            if (voice == nullptr) {
                // reported_ is touched only on the voice thread, so it needs no lock.
                if (!reported_) {
                    reported_ = true;
                    std::fprintf(stderr, "Plinkard: no voice: %s\n", error.c_str());
                }
                return;
            }
            Pcm pcm = Recite(*voice, reading, abandoned);
            if (pcm.samples.empty()) return;
            // Back on the window's thread; dropped with this object if it is gone by then.
            QMetaObject::invokeMethod(
                this,
                [this, request, pcm = std::move(pcm)]() mutable {
                    // Checked again, as a newer request or Stop may come while the samples wait in
                    // the queue.
                    if (latest_.load() == request && output_ != nullptr) {
                        output_->PlaySpeech(std::move(pcm.samples), pcm.rate);
                    }
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void Speech::Answer(session::Answer answer, const session::Saying& saying) {
    // The answer goes out first, so speech started by Say waits until it is over.
    if (output_ != nullptr) output_->PlayAnswer(answer);
    Say(saying);
}

void Speech::SetVoice(std::string key) { voiceKey_ = std::move(key); }

void Speech::Stop() {
    // Drops renderings in flight and results still queued, as well as the speech that is playing.
    ++latest_;
    if (output_ != nullptr) output_->StopSpeech();
}

}  // namespace shell
