// The SDL2_mixer side of the sound cues.
#include "game/shell/sdl_cue_player.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>

namespace shell {

namespace {

constexpr int kChannel = 0;
constexpr rules::Cue kCues[] = {rules::Cue::Step, rules::Cue::Boulder, rules::Cue::Diamond,
                                rules::Cue::Crush, rules::Cue::Letter};

int Slot(rules::Cue cue) { return static_cast<int>(cue); }

}  // namespace

QString SdlCuePlayer::FileOf(rules::Cue cue) {
    switch (cue) {
        case rules::Cue::Step:
            return QStringLiteral("stepfor1.wav");
        case rules::Cue::Boulder:
            return QStringLiteral("BOULDER.wav");
        case rules::Cue::Diamond:
            return QStringLiteral("DIAMOND.wav");
        case rules::Cue::Crush:
            return QStringLiteral("AH.wav");
        case rules::Cue::Letter:
            return QStringLiteral("LETTER.wav");
    }
    return {};
}

void SdlCuePlayer::Load(const QString& folder) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "Plinkard: no sound: %s\n", SDL_GetError());
        return;
    }
    // A small buffer keeps a cue close to the move that caused it.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "Plinkard: no sound: %s\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    audioOpen_ = true;
    Mix_AllocateChannels(1);
    QStringList unplayable;
    for (rules::Cue cue : kCues) {
        const QString path = QDir(folder).filePath(FileOf(cue));
        chunks_[Slot(cue)] = Mix_LoadWAV(QFile::encodeName(path).constData());
        if (chunks_[Slot(cue)] == nullptr) unplayable << FileOf(cue);
    }
    if (!unplayable.isEmpty()) {
        std::fprintf(stderr, "Plinkard: these sounds stay silent: %s\n",
                     qPrintable(unplayable.join(QStringLiteral(", "))));
    }
}

SdlCuePlayer::~SdlCuePlayer() {
    if (!audioOpen_) return;
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks_) {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlCuePlayer::PlayCue(rules::Cue cue, rules::CueMode mode) {
    Mix_Chunk* chunk = chunks_[Slot(cue)];
    if (chunk == nullptr) return;
    if (Mix_PlayChannel(kChannel, chunk, 0) < 0) return;
    if (mode == rules::CueMode::Sync) {
        while (Mix_Playing(kChannel) != 0) SDL_Delay(5);
    }
}

void SdlCuePlayer::Beep() { QApplication::beep(); }

bool SdlCuePlayer::Playing() const { return audioOpen_ && Mix_Playing(kChannel) != 0; }

}  // namespace shell
