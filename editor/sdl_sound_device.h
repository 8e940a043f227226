// The editor's microphone and speaker: SDL's audio, opened at run time as the game opens it, so a
// machine without the library still edits levels, only without recordings.
#pragma once

#include <memory>
#include <string>

#include "editor/sound_device.h"

namespace editor {

class SdlSoundDevice : public SoundDevice {
  public:
    SdlSoundDevice();
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    std::string CaptureProblem() override;
    std::string PlaybackProblem() override;
    bool StartCapture(int rate, std::string& error) override;
    std::vector<std::int16_t> TakeCaptured() override;
    void StopCapture() override;
    bool Play(const common::MonoSound& sound, std::string& error) override;

  private:
    struct Api;
    // Opens the library and SDL's audio the first time it is wanted: null, with problem_ set,
    // when there is none.
    Api* Sdl();
    std::unique_ptr<Api> sdl_;
    bool tried_ = false;
    std::string problem_;
    unsigned capture_ = 0;
    unsigned playback_ = 0;
    int playbackRate_ = 0;
};

}  // namespace editor
