// Plays the game's WAV cues through SDL2_mixer and the beep through the desktop.
#pragma once

#include <QString>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "game/rules/cues.h"
#include "game/shell/speech_output.h"
#include "game/shell/window_sounds.h"

struct Mix_Chunk;

namespace shell {

// The libraries and the device are set up on a thread of their own, so that no frame ever waits
// for them: a cue asked for before they are ready is dropped, as it would only sound late and out
// of step with the board. The latest speech is kept until then, as the word of the level on show
// is still wanted.
// Every cue plays on one mixer channel, so a cue started while another plays replaces it.
// A synchronous cue holds the calling thread until the channel falls silent; no Qt event is
// handled meanwhile, which is the point. Without an audio device, or for a cue whose file is
// missing or broken, the game stays silent and says so once on stderr.
// Speech has a channel of its own: footsteps, boulders and letters go on softly beneath it, while
// a diamond, the man's fall or the fanfare fades it out and is heard in full. The fanfare plays on
// the cues' channel like a cue of its own.
class SdlCuePlayer : public rules::CuePlayer, public SpeechOutput, public WindowSounds {
  public:
    // holdBack, when given, runs first on the setting-up thread, before anything is opened.
    explicit SdlCuePlayer(std::function<void()> holdBack = {});
    ~SdlCuePlayer() override;
    SdlCuePlayer(const SdlCuePlayer&) = delete;
    SdlCuePlayer& operator=(const SdlCuePlayer&) = delete;

    // Starts opening the audio device and loading every cue file and the window's own sounds from
    // folder, and returns at once; call once.
    void Load(const QString& folder);
    // Waits until the loading started by Load is over, whatever came of it.
    void AwaitLoaded();

    // Muted, every cue, the beep and the window's own sounds stay silent, and the cue sounding
    // stops; speech is heard as ever. A synchronous cue then returns at once, as there is nothing
    // to wait for.
    void SetMuted(bool muted);

    void PlayCue(rules::Cue cue, rules::CueMode mode) override;
    void Beep() override;
    void PlayFanfare() override;
    void PlayHintChime() override;

    void PlaySpeech(std::vector<std::int16_t> samples, int rate) override;
    void StopSpeech() override;
    // The cheer for a right spelling, a gentle "try again" for a wrong one: big sounds on the
    // cues' channel, silent when muted.
    void PlayAnswer(session::Answer answer) override;

    // Whether a cue is still sounding.
    bool Playing() const;
    // Whether speech is still sounding, fading out included.
    bool SpeechPlaying() const;

    static QString FileOf(rules::Cue cue);

  private:
    struct Api;
    // sdl_ and the chunks are written by the loading thread until ready_ is set, and read only
    // after that.
    std::unique_ptr<Api> sdl_;  // null when there is no sound
    std::array<Mix_Chunk*, rules::kCueCount> chunks_{};
    Mix_Chunk* fanfare_ = nullptr;
    Mix_Chunk* hintChime_ = nullptr;
    Mix_Chunk* tryAgain_ = nullptr;
    // When the answer sounding now is over; speech starting before then waits for it.
    std::chrono::steady_clock::time_point answerEnds_;
    // The speech playing now, in the device's format; the chunk only points into the buffer.
    Mix_Chunk* speechChunk_ = nullptr;
    std::vector<std::uint8_t> speechBuffer_;
    bool muted_ = false;

    std::function<void()> holdBack_;
    std::thread loading_;
    std::atomic<bool> ready_{false};
    // Guards the hand-over from the loading thread: the speech that waits for the device.
    std::mutex handOver_;
    struct Waiting {
        std::vector<std::int16_t> samples;
        int rate = 0;
    };
    std::optional<Waiting> waitingSpeech_;

    // On the loading thread: sets up, then hands over to the window's thread.
    void LoadNow(const QString& folder);
    void OpenAndLoad(const QString& folder);
    // The libraries, once loaded and the device open; null before, and when there is no sound.
    Api* Ready() const;
    void StartSpeech(std::vector<std::int16_t> samples, int rate);

    // Plays chunk on the cues' channel, once ready; a big sound fades the speech out, a small one
    // goes softly under it.
    void Play(Mix_Chunk* chunk, bool big, rules::CueMode mode);
    // Halts the speech at once and lets go of its samples.
    void ReleaseSpeech();
};

}  // namespace shell
