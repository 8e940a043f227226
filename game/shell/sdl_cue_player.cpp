// The SDL2_mixer side of the sound cues.
#include "game/shell/sdl_cue_player.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>

#include "content/cue_files.h"

namespace shell {

namespace {

constexpr int kChannel = 0;
constexpr rules::Cue kCues[] = {rules::Cue::Step, rules::Cue::Boulder, rules::Cue::Diamond,
                                rules::Cue::Crush, rules::Cue::Letter};

int Slot(rules::Cue cue) { return static_cast<int>(cue); }

}  // namespace

// The SDL libraries drag some seventy more shared libraries into the process. Linked normally,
// loading them takes longer than the rest of start-up together; opened here, once the window is
// on screen, they cost the first frame nothing.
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

    // Null, with the reason in error, when a library or a function is missing.
    static std::unique_ptr<Api> Open(std::string& error) {
        void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
        void* mixer = sdl ? dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW) : nullptr;
        if (mixer == nullptr) {
            error = dlerror();
            return nullptr;
        }
        auto api = std::make_unique<Api>();
        bool complete = true;
        auto bind = [&](void* library, auto& function, const char* name) {
            function =
                reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            if (function == nullptr) {
                complete = false;
                error = name;
            }
        };
        bind(sdl, api->SetHint, "SDL_SetHint");
        bind(sdl, api->InitSubSystem, "SDL_InitSubSystem");
        bind(sdl, api->QuitSubSystem, "SDL_QuitSubSystem");
        bind(sdl, api->GetError, "SDL_GetError");
        bind(sdl, api->Delay, "SDL_Delay");
        bind(sdl, api->RWFromFile, "SDL_RWFromFile");
        bind(mixer, api->OpenAudio, "Mix_OpenAudio");
        bind(mixer, api->CloseAudio, "Mix_CloseAudio");
        bind(mixer, api->AllocateChannels, "Mix_AllocateChannels");
        bind(mixer, api->LoadWAV_RW, "Mix_LoadWAV_RW");
        bind(mixer, api->FreeChunk, "Mix_FreeChunk");
        bind(mixer, api->PlayChannelTimed, "Mix_PlayChannelTimed");
        bind(mixer, api->Playing, "Mix_Playing");
        bind(mixer, api->HaltChannel, "Mix_HaltChannel");
        if (!complete) return nullptr;
        return api;
    }
};

SdlCuePlayer::SdlCuePlayer() = default;

QString SdlCuePlayer::FileOf(rules::Cue cue) {
    return QString::fromLatin1(content::kCueFiles[Slot(cue)]);
}

void SdlCuePlayer::Load(const QString& folder) {
    std::string error;
    std::unique_ptr<Api> api = Api::Open(error);
    if (api == nullptr) {
        std::fprintf(stderr, "Plinkard: no sound: %s\n", error.c_str());
        return;
    }
    // SDL would turn SIGTERM and SIGINT into quit events that no one here reads, and the game
    // could then no longer be stopped from outside.
    api->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (api->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "Plinkard: no sound: %s\n", api->GetError());
        return;
    }
    // A small buffer keeps a cue close to the move that caused it.
    if (api->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "Plinkard: no sound: %s\n", api->GetError());
        api->QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    sdl_ = std::move(api);
    sdl_->AllocateChannels(1);
    QStringList unplayable;
    for (rules::Cue cue : kCues) {
        const QString path = QDir(folder).filePath(FileOf(cue));
        SDL_RWops* file = sdl_->RWFromFile(QFile::encodeName(path).constData(), "rb");
        chunks_[Slot(cue)] = file ? sdl_->LoadWAV_RW(file, 1) : nullptr;
        if (chunks_[Slot(cue)] == nullptr) unplayable << FileOf(cue);
    }
    if (!unplayable.isEmpty()) {
        std::fprintf(stderr, "Plinkard: these sounds stay silent: %s\n",
                     qPrintable(unplayable.join(QStringLiteral(", "))));
    }
}

SdlCuePlayer::~SdlCuePlayer() {
    if (sdl_ == nullptr) return;
    sdl_->HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks_) {
        if (chunk != nullptr) sdl_->FreeChunk(chunk);
    }
    sdl_->CloseAudio();
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlCuePlayer::PlayCue(rules::Cue cue, rules::CueMode mode) {
    Mix_Chunk* chunk = chunks_[Slot(cue)];
    if (chunk == nullptr) return;
    if (sdl_->PlayChannelTimed(kChannel, chunk, 0, -1) < 0) return;
    if (mode == rules::CueMode::Sync) {
        while (sdl_->Playing(kChannel) != 0) sdl_->Delay(5);
    }
}

void SdlCuePlayer::Beep() { QApplication::beep(); }

bool SdlCuePlayer::Playing() const { return sdl_ != nullptr && sdl_->Playing(kChannel) != 0; }

}  // namespace shell
