// Where the spoken word is heard: the sound device beside the cues, or a stand-in in tests.
#pragma once

#include <cstdint>
#include <vector>

namespace shell {

class SpeechOutput {
  public:
    virtual ~SpeechOutput() = default;
    // Plays mono 16-bit samples at rate samples a second, replacing any speech still playing.
    virtual void PlaySpeech(std::vector<std::int16_t> samples, int rate) = 0;
    // Lets the speech that is playing fall silent.
    virtual void StopSpeech() = 0;
};

}  // namespace shell
