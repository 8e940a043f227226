// The SDL2_mixer side of the sound cues.
#include "game/shell/sdl_cue_player.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "common/symbol_binder.h"
#include "content/cue_files.h"
#include "game/shell/sdl_setup.h"

namespace shell {

namespace {

constexpr int kChannel = 0;
constexpr int kSpeechChannel = 1;
// Loud enough to answer a key press, quiet enough that the word stays clear over it.
constexpr int kVolumeUnderSpeech = MIX_MAX_VOLUME / 4;
constexpr int kSpeechFadeMs = 150;
// Between the answer's sound and the word, so that the two are heard apart.
constexpr std::chrono::milliseconds kAfterAnswer{200};

int Slot(rules::Cue cue) { return static_cast<int>(cue); }

}  // namespace

// The SDL libraries drag some seventy more shared libraries into the process, and where no sound
// server answers, SDL waits a tenth of a second for its device watcher. Linked normally, that
// takes longer than the rest of start-up together; opened here, on a thread of their own, they
// cost no frame anything.
struct SdlCuePlayer::Api {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_Delay) Delay;
    decltype(&SDL_RWFromFile) RWFromFile;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_FadeOutChannel) FadeOutChannel;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_QuerySpec) QuerySpec;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW;
    decltype(&SDL_NewAudioStream) NewAudioStream;
    decltype(&SDL_AudioStreamPut) AudioStreamPut;
    decltype(&SDL_AudioStreamFlush) AudioStreamFlush;
    decltype(&SDL_AudioStreamAvailable) AudioStreamAvailable;
    decltype(&SDL_AudioStreamGet) AudioStreamGet;
    decltype(&SDL_FreeAudioStream) FreeAudioStream;

    // Null, with the reason in error, when a library or a function is missing.
    static std::unique_ptr<Api> Open(std::string& error) {
        constexpr const char* kSdl = "libSDL2-2.0.so.0";
        constexpr const char* kMixer = "libSDL2_mixer-2.0.so.0";
        void* sdl = dlopen(kSdl, RTLD_NOW | RTLD_GLOBAL);
        void* mixer = sdl ? dlopen(kMixer, RTLD_NOW) : nullptr;
        if (mixer == nullptr) {
            error = common::OpenError(sdl ? kMixer : kSdl);
            return nullptr;
        }
        auto api = std::make_unique<Api>();
        common::SymbolBinder symbols;
        symbols.Bind(sdl, api->SetHint, "SDL_SetHint");
        symbols.Bind(sdl, api->InitSubSystem, "SDL_InitSubSystem");
        symbols.Bind(sdl, api->QuitSubSystem, "SDL_QuitSubSystem");
        symbols.Bind(sdl, api->GetError, "SDL_GetError");
        symbols.Bind(sdl, api->Delay, "SDL_Delay");
        symbols.Bind(sdl, api->RWFromFile, "SDL_RWFromFile");
        symbols.Bind(mixer, api->OpenAudio, "Mix_OpenAudio");
        symbols.Bind(mixer, api->CloseAudio, "Mix_CloseAudio");
        symbols.Bind(mixer, api->AllocateChannels, "Mix_AllocateChannels");
        symbols.Bind(mixer, api->LoadWAV_RW, "Mix_LoadWAV_RW");
        symbols.Bind(mixer, api->FreeChunk, "Mix_FreeChunk");
        symbols.Bind(mixer, api->PlayChannelTimed, "Mix_PlayChannelTimed");
        symbols.Bind(mixer, api->Playing, "Mix_Playing");
        symbols.Bind(mixer, api->HaltChannel, "Mix_HaltChannel");
        symbols.Bind(mixer, api->FadeOutChannel, "Mix_FadeOutChannel");
        symbols.Bind(mixer, api->Volume, "Mix_Volume");
        symbols.Bind(mixer, api->QuerySpec, "Mix_QuerySpec");
        symbols.Bind(mixer, api->QuickLoad_RAW, "Mix_QuickLoad_RAW");
        symbols.Bind(sdl, api->NewAudioStream, "SDL_NewAudioStream");
        symbols.Bind(sdl, api->AudioStreamPut, "SDL_AudioStreamPut");
        symbols.Bind(sdl, api->AudioStreamFlush, "SDL_AudioStreamFlush");
        symbols.Bind(sdl, api->AudioStreamAvailable, "SDL_AudioStreamAvailable");
        symbols.Bind(sdl, api->AudioStreamGet, "SDL_AudioStreamGet");
        symbols.Bind(sdl, api->FreeAudioStream, "SDL_FreeAudioStream");
        if (!symbols.complete()) {
            error = symbols.missing();
            return nullptr;
        }
        return api;
    }
};

SdlCuePlayer::SdlCuePlayer(std::function<void()> holdBack) : holdBack_(std::move(holdBack)) {}

QString SdlCuePlayer::FileOf(rules::Cue cue) {
    return QString::fromLatin1(content::CueFileName(cue));
}

void SdlCuePlayer::Load(const QString& folder) {
    loading_ = std::thread([this, folder] { LoadNow(folder); });
}

void SdlCuePlayer::AwaitLoaded() {
    if (loading_.joinable()) loading_.join();
}

SdlCuePlayer::Api* SdlCuePlayer::Ready() const {
    return ready_.load(std::memory_order_acquire) ? sdl_.get() : nullptr;
}

void SdlCuePlayer::LoadNow(const QString& folder) {
    if (holdBack_) holdBack_();
    OpenAndLoad(folder);
    // The speech that waited starts before anyone else may touch the device: from here on only
    // the window's thread does.
    const std::lock_guard lock(handOver_);
    if (waitingSpeech_ && sdl_ != nullptr) {
        StartSpeech(std::move(waitingSpeech_->samples), waitingSpeech_->rate);
    }
    waitingSpeech_.reset();
    ready_.store(true, std::memory_order_release);
}

void SdlCuePlayer::OpenAndLoad(const QString& folder) {
    std::string error;
    std::unique_ptr<Api> api = Api::Open(error);
    if (api == nullptr) {
        std::fprintf(stderr, "Plinkard: no sound: %s\n", error.c_str());
        return;
    }
    // SDL would turn SIGTERM and SIGINT into quit events that no one here reads, and the game
    // could then no longer be stopped from outside.
    api->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_lock setUp(SdlSetUpLock());
    if (api->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "Plinkard: no sound: %s\n", api->GetError());
        return;
    }
    setUp.unlock();
    // A small buffer keeps a cue close to the move that caused it.
    if (api->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "Plinkard: no sound: %s\n", api->GetError());
        const std::lock_guard setDown(SdlSetUpLock());
        api->QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    sdl_ = std::move(api);
    sdl_->AllocateChannels(2);
    QStringList unplayable;
    auto load = [&](const QString& name) {
        const QString path = QDir(folder).filePath(name);
        SDL_RWops* file = sdl_->RWFromFile(QFile::encodeName(path).constData(), "rb");
        Mix_Chunk* chunk = file ? sdl_->LoadWAV_RW(file, 1) : nullptr;
        if (chunk == nullptr) unplayable << name;
        return chunk;
    };
    for (rules::Cue cue : rules::kAllCues) chunks_[Slot(cue)] = load(FileOf(cue));
    fanfare_ = load(QString::fromLatin1(content::kFanfareFileName));
    hintChime_ = load(QString::fromLatin1(content::kHintChimeFileName));
    tryAgain_ = load(QString::fromLatin1(content::kTryAgainFileName));
    if (!unplayable.isEmpty()) {
        std::fprintf(stderr, "Plinkard: these sounds stay silent: %s\n",
                     qPrintable(unplayable.join(QStringLiteral(", "))));
    }
}

SdlCuePlayer::~SdlCuePlayer() {
    AwaitLoaded();
    if (Ready() == nullptr) return;
    sdl_->HaltChannel(-1);
    ReleaseSpeech();
    for (Mix_Chunk* chunk : chunks_) {
        if (chunk != nullptr) sdl_->FreeChunk(chunk);
    }
    if (fanfare_ != nullptr) sdl_->FreeChunk(fanfare_);
    if (hintChime_ != nullptr) sdl_->FreeChunk(hintChime_);
    if (tryAgain_ != nullptr) sdl_->FreeChunk(tryAgain_);
    sdl_->CloseAudio();
    const std::lock_guard setDown(SdlSetUpLock());
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlCuePlayer::SetMuted(bool muted) {
    muted_ = muted;
    if (muted_ && Ready() != nullptr) sdl_->HaltChannel(kChannel);
}

void SdlCuePlayer::PlayCue(rules::Cue cue, rules::CueMode mode) {
    if (Ready() == nullptr) return;
    Play(chunks_[Slot(cue)], cue == rules::Cue::Diamond || cue == rules::Cue::Crush, mode);
}

void SdlCuePlayer::PlayFanfare() {
    if (Ready() != nullptr) Play(fanfare_, true, rules::CueMode::Async);
}

void SdlCuePlayer::PlayHintChime() {
    if (Ready() != nullptr) Play(hintChime_, true, rules::CueMode::Async);
}

void SdlCuePlayer::PlayAnswer(session::Answer answer) {
    if (Ready() == nullptr) return;
    Mix_Chunk* chunk = answer == session::Answer::Right ? fanfare_ : tryAgain_;
    Play(chunk, true, rules::CueMode::Async);
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (!Playing() || sdl_->QuerySpec(&frequency, &format, &channels) == 0) return;
    const auto frames = chunk->alen / static_cast<Uint32>(channels * SDL_AUDIO_BITSIZE(format) / 8);
    answerEnds_ = std::chrono::steady_clock::now() + kAfterAnswer +
                  std::chrono::milliseconds(1000 * static_cast<long>(frames) / frequency);
}

void SdlCuePlayer::Play(Mix_Chunk* chunk, bool big, rules::CueMode mode) {
    if (chunk == nullptr || muted_) return;
    int volume = MIX_MAX_VOLUME;
    if (SpeechPlaying()) {
        if (big) {
            StopSpeech();
        } else {
            volume = kVolumeUnderSpeech;
        }
    }
    sdl_->Volume(kChannel, volume);
    if (sdl_->PlayChannelTimed(kChannel, chunk, 0, -1) < 0) return;
    if (mode == rules::CueMode::Sync) {
        while (sdl_->Playing(kChannel) != 0) sdl_->Delay(5);
    }
}

void SdlCuePlayer::Beep() {
    if (!muted_) QApplication::beep();
}

bool SdlCuePlayer::Playing() const { return Ready() != nullptr && sdl_->Playing(kChannel) != 0; }

bool SdlCuePlayer::SpeechPlaying() const {
    return Ready() != nullptr && sdl_->Playing(kSpeechChannel) != 0;
}

void SdlCuePlayer::PlaySpeech(std::vector<std::int16_t> samples, int rate) {
    if (samples.empty()) return;
    if (!ready_.load(std::memory_order_acquire)) {
        std::unique_lock lock(handOver_);
        if (!ready_.load(std::memory_order_acquire)) {
            waitingSpeech_ = Waiting{std::move(samples), rate};
            return;
        }
    }
    if (sdl_ != nullptr) StartSpeech(std::move(samples), rate);
}

void SdlCuePlayer::StartSpeech(std::vector<std::int16_t> samples, int rate) {
    ReleaseSpeech();
    // Silence in front for as long as the answer still sounds: the mixer starts a channel at once.
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
        answerEnds_ - std::chrono::steady_clock::now());
    if (wait.count() > 0) {
        samples.insert(samples.begin(), static_cast<std::size_t>(wait.count() * rate / 1000), 0);
    }
    // The device's rate and channels may differ from what was asked for when it was opened.
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (sdl_->QuerySpec(&frequency, &format, &channels) == 0) return;
    SDL_AudioStream* stream = sdl_->NewAudioStream(AUDIO_S16SYS, 1, rate, format,
                                                   static_cast<Uint8>(channels), frequency);
    if (stream == nullptr) return;
    // The resampler keeps back about a buffer's worth at the end even when flushed; a tenth of
    // a second of silence goes in its place, so the last letter is not cut short.
    samples.resize(samples.size() + static_cast<std::size_t>(rate / 10), 0);
    const int bytes = static_cast<int>(samples.size() * sizeof(std::int16_t));
    if (sdl_->AudioStreamPut(stream, samples.data(), bytes) == 0 &&
        sdl_->AudioStreamFlush(stream) == 0) {
        speechBuffer_.resize(static_cast<std::size_t>(sdl_->AudioStreamAvailable(stream)));
        const int got = sdl_->AudioStreamGet(stream, speechBuffer_.data(),
                                             static_cast<int>(speechBuffer_.size()));
        speechBuffer_.resize(static_cast<std::size_t>(std::max(got, 0)));
    }
    sdl_->FreeAudioStream(stream);
    if (speechBuffer_.empty()) return;
    speechChunk_ =
        sdl_->QuickLoad_RAW(speechBuffer_.data(), static_cast<Uint32>(speechBuffer_.size()));
    if (speechChunk_ == nullptr) return;
    sdl_->Volume(kSpeechChannel, MIX_MAX_VOLUME);
    sdl_->PlayChannelTimed(kSpeechChannel, speechChunk_, 0, -1);
}

void SdlCuePlayer::StopSpeech() {
    if (!ready_.load(std::memory_order_acquire)) {
        const std::lock_guard lock(handOver_);
        waitingSpeech_.reset();
    }
    if (Ready() != nullptr) sdl_->FadeOutChannel(kSpeechChannel, kSpeechFadeMs);
}

void SdlCuePlayer::ReleaseSpeech() {
    // Halting waits for the mixer to leave the buffer, so it can then be let go.
    if (speechChunk_ != nullptr) {
        sdl_->HaltChannel(kSpeechChannel);
        sdl_->FreeChunk(speechChunk_);
        speechChunk_ = nullptr;
    }
    speechBuffer_.clear();
}

}  // namespace shell
