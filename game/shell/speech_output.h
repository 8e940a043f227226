// Where the spoken word and the answer to a check are heard: the sound device beside the cues, or
// a stand-in in tests.
#pragma once

#include <cstdint>
#include <vector>

#include "game/session/session.h"

namespace shell {

class SpeechOutput {
  public:
    virtual ~SpeechOutput() = default;
    // Plays mono 16-bit samples at rate samples a second, replacing any speech still playing.
    virtual void PlaySpeech(std::vector<std::int16_t> samples, int rate) = 0;
    // Lets the speech that is playing fall silent.
    virtual void StopSpeech() = 0;
    // The sound that answers a check; speech started while it sounds waits until it is over.
    virtual void PlayAnswer(session::Answer answer) = 0;
};

}  // namespace shell
