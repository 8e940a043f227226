// What the editor records the teacher's voice with and plays it back through: the desktop's sound
// in the program, samples handed in by a test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/sound_file.h"

namespace editor {

class SoundDevice {
  public:
    virtual ~SoundDevice() = default;

    // Why there is no recording or no playing back, for the buttons to say; empty when there is.
    virtual std::string CaptureProblem() = 0;
    virtual std::string PlaybackProblem() = 0;

    // Starts taking mono 16-bit samples at `rate`; false, with the reason in error, when it cannot.
    virtual bool StartCapture(int rate, std::string& error) = 0;
    // The samples taken since the last call.
    virtual std::vector<std::int16_t> TakeCaptured() = 0;
    virtual void StopCapture() = 0;

    // Plays the sound from its start, cutting short whatever was playing.
    virtual bool Play(const common::MonoSound& sound, std::string& error) = 0;
};

}  // namespace editor
