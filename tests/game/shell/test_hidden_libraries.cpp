// Sound and voice when the loader refuses their libraries without saying why, as a wrapper
// around the loader may: the game must go on, silent or with the voice it has, not fall over.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <string>

#include "game/shell/espeak_voice.h"
#include "game/shell/flite_voice.h"
#include "game/shell/sdl_cue_player.h"
#include "game/shell/voices.h"

// Stands in for the loader's dlopen in this program: the sound libraries and the most natural
// voice's are refused with no error text; every other library is opened by the real loader.
extern "C" void* dlopen(const char* file, int mode) {
    if (file != nullptr &&
        (std::strncmp(file, "libSDL2", 7) == 0 || std::strncmp(file, "libflite", 8) == 0)) {
        return nullptr;
    }
    using Open = void* (*)(const char*, int);
    static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
    return real(file, mode);
}

namespace {

TEST(HiddenLibraries, SoundStaysSilentAndSaysWhy) {
    dlerror();  // nothing left over from before
    QTemporaryDir folder;
    testing::internal::CaptureStderr();
    shell::SdlCuePlayer cues;
    cues.Load(folder.path());
    cues.AwaitLoaded();
    cues.PlayCue(rules::Cue::Crush, rules::CueMode::Sync);
    EXPECT_FALSE(cues.Playing());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no sound: libSDL2"), std::string::npos) << said;
}

TEST(HiddenLibraries, WithoutTheNaturalVoiceTheOtherReads) {
    std::string error;
    EXPECT_FALSE(shell::FliteVoice::Shared().Open(error));
    EXPECT_NE(error.find("libflite"), std::string::npos) << error;
    // Chosen or not, the voice that is missing gives way to one that is installed.
    for (const char* key : {"flite-slt", ""}) {
        shell::Voice* voice = shell::OpenVoice(key, error);
        ASSERT_EQ(voice, &shell::EspeakVoice::Shared()) << key;
        EXPECT_FALSE(
            shell::Recite(*voice, shell::ReadingOf("CAT"), [] { return false; }).samples.empty());
    }
}

}  // namespace
