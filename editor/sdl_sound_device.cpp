// Recording and playing back through SDL's audio queues, polled from the editor's own thread.
#include "editor/sdl_sound_device.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include "common/symbol_binder.h"

namespace editor {

// Function pointers typed from SDL's own declarations by decltype, so each matches the header's
// signature; Sdl() fills them from the library opened with dlopen, and each Bind call pairs a
// member with the symbol name it is exported under.
struct SdlSoundDevice::Api {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_GetNumAudioDevices) CountDevices;
    decltype(&SDL_OpenAudioDevice) OpenDevice;
    decltype(&SDL_CloseAudioDevice) CloseDevice;
    decltype(&SDL_PauseAudioDevice) PauseDevice;
    decltype(&SDL_QueueAudio) Queue;
    decltype(&SDL_DequeueAudio) Dequeue;
    decltype(&SDL_ClearQueuedAudio) ClearQueue;
};

namespace {

// One device, either way, asked for in the format of the recordings; SDL converts whatever the
// hardware has.
SDL_AudioSpec MonoSpec(int rate) {
    // Signed 16-bit native-endian samples, one channel, and a buffer of 1024 sample frames; at a
    // rate of 16000 that buffer is 1024 / 16000 = 64 ms.
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    return wanted;
}

}  // namespace

SdlSoundDevice::SdlSoundDevice() = default;

// Nothing was opened unless Sdl() succeeded. Devices are closed before the audio subsystem they
// belong to is quit.
SdlSoundDevice::~SdlSoundDevice() {
    if (sdl_ == nullptr) return;
    if (capture_ != 0) sdl_->CloseDevice(capture_);
    if (playback_ != 0) sdl_->CloseDevice(playback_);
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

SdlSoundDevice::Api* SdlSoundDevice::Sdl() {
    // tried_ makes the loading run once: after a failure, every later call returns null with the
    // same problem_ and never retries.
    if (tried_) return sdl_.get();
    tried_ = true;
    constexpr const char* kSdl = "libSDL2-2.0.so.0";
    void* library = dlopen(kSdl, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        problem_ = common::OpenError(kSdl);
        return nullptr;
    }
    auto api = std::make_unique<Api>();
    common::SymbolBinder symbols;
    symbols.Bind(library, api->SetHint, "SDL_SetHint");
    symbols.Bind(library, api->InitSubSystem, "SDL_InitSubSystem");
    symbols.Bind(library, api->QuitSubSystem, "SDL_QuitSubSystem");
    symbols.Bind(library, api->GetError, "SDL_GetError");
    symbols.Bind(library, api->CountDevices, "SDL_GetNumAudioDevices");
    symbols.Bind(library, api->OpenDevice, "SDL_OpenAudioDevice");
    symbols.Bind(library, api->CloseDevice, "SDL_CloseAudioDevice");
    symbols.Bind(library, api->PauseDevice, "SDL_PauseAudioDevice");
    symbols.Bind(library, api->Queue, "SDL_QueueAudio");
    symbols.Bind(library, api->Dequeue, "SDL_DequeueAudio");
    symbols.Bind(library, api->ClearQueue, "SDL_ClearQueuedAudio");
    if (!symbols.complete()) {
        // The message names the symbols SymbolBinder could not find, after the library's file
        // name.
        problem_ = kSdl + std::string(" lacks ") + symbols.missing();
        return nullptr;
    }
    // SDL would turn SIGTERM and SIGINT into quit events that no one here reads.
    api->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL_InitSubSystem returns 0 on success; otherwise SDL's error text becomes the problem.
    if (api->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem_ = api->GetError();
        return nullptr;
    }
    // sdl_ is set only after the subsystem started, so the destructor's QuitSubSystem always pairs
    // with a successful InitSubSystem.
    sdl_ = std::move(api);
    return sdl_.get();
}

std::string SdlSoundDevice::CaptureProblem() {
    Api* sdl = Sdl();
    if (sdl == nullptr) return problem_;
    // The argument 1 counts capture devices; a count of zero or a negative error count both read
    // as no microphone.
    return sdl->CountDevices(1) > 0 ? std::string() : std::string("no microphone");
}

std::string SdlSoundDevice::PlaybackProblem() {
    // Playback needs only the library and subsystem; whether an output device opens is learned
    // only in Play.
    return Sdl() == nullptr ? problem_ : std::string();
}

bool SdlSoundDevice::StartCapture(int rate, std::string& error) {
    Api* sdl = Sdl();
    if (sdl == nullptr) {
        error = problem_;
        return false;
    }
    // A second start closes the device opened by the first, so its id is not lost.
    StopCapture();
    const SDL_AudioSpec want = MonoSpec(rate);
    SDL_AudioSpec have{};
    // A null name opens the default device, 1 asks for capture, and 0 allowed changes makes SDL
    // convert to want; the id is 0 on failure.
    capture_ = sdl->OpenDevice(nullptr, 1, &want, &have, 0);
    if (capture_ == 0) {
        error = sdl->GetError();
        return false;
    }
    // SDL opens devices paused; unpausing starts the queue filling.
    sdl->PauseDevice(capture_, 0);
    return true;
}

// Drains the queue in chunks of 4096 samples until Dequeue returns 0 bytes: 10000 queued bytes
// arrive as 8192 bytes (4096 samples), then 1808 bytes (904 samples).
std::vector<std::int16_t> SdlSoundDevice::TakeCaptured() {
    std::vector<std::int16_t> samples;
    // capture_ is non-zero only after StartCapture got sdl_, so sdl_ is not null past this check.
    if (capture_ == 0) return samples;
    std::int16_t buffer[4096];
    while (const Uint32 bytes = sdl_->Dequeue(capture_, buffer, sizeof buffer)) {
        samples.insert(samples.end(), buffer, buffer + bytes / sizeof buffer[0]);
    }
    return samples;
}

void SdlSoundDevice::StopCapture() {
    if (capture_ == 0) return;
    sdl_->CloseDevice(capture_);
    capture_ = 0;
}

bool SdlSoundDevice::Play(const common::MonoSound& sound, std::string& error) {
    Api* sdl = Sdl();
    if (sdl == nullptr) {
        error = problem_;
        return false;
    }
    // A device plays only at the rate it was opened with, so a sound at another rate needs a new
    // device.
    if (playback_ != 0 && playbackRate_ != sound.rate) {
        sdl->CloseDevice(playback_);
        playback_ = 0;
    }
    if (playback_ == 0) {
        const SDL_AudioSpec want = MonoSpec(sound.rate);
        SDL_AudioSpec have{};
        playback_ = sdl->OpenDevice(nullptr, 0, &want, &have, 0);
        if (playback_ == 0) {
            error = sdl->GetError();
            return false;
        }
        playbackRate_ = sound.rate;
        sdl->PauseDevice(playback_, 0);
    }
    // Dropping what is still queued makes the new sound start at once rather than after the old
    // one.
    sdl->ClearQueue(playback_);
    // The length is in bytes, two per sample; SDL_QueueAudio returns 0 on success.
    if (sdl->Queue(playback_, sound.samples.data(),
                   static_cast<Uint32>(sound.samples.size() * sizeof(std::int16_t))) != 0) {
        error = sdl->GetError();
        return false;
    }
    return true;
}

}  // namespace editor
