// Plays the game's WAV cues through SDL2_mixer and the beep through the desktop.
#pragma once

#include <QString>
#include <array>
#include <memory>

#include "game/rules/cues.h"

struct Mix_Chunk;

namespace shell {

// Every cue plays on one mixer channel, so a cue started while another plays replaces it.
// A synchronous cue holds the calling thread until the channel falls silent; no Qt event is
// handled meanwhile, which is the point. Without an audio device, or for a cue whose file is
// missing or broken, the game stays silent and says so once on stderr.
class SdlCuePlayer : public rules::CuePlayer {
  public:
    SdlCuePlayer();
    ~SdlCuePlayer() override;
    SdlCuePlayer(const SdlCuePlayer&) = delete;
    SdlCuePlayer& operator=(const SdlCuePlayer&) = delete;

    // Opens the audio device and loads every cue file from folder; call once.
    void Load(const QString& folder);

    void PlayCue(rules::Cue cue, rules::CueMode mode) override;
    void Beep() override;

    // Whether a cue is still sounding.
    bool Playing() const;

    static QString FileOf(rules::Cue cue);

  private:
    struct Api;
    std::unique_ptr<Api> sdl_;  // null while there is no sound
    std::array<Mix_Chunk*, 5> chunks_{};
};

}  // namespace shell
