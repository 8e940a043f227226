// The espeak-ng synthesizer's library, opened at run time.
#include "game/shell/espeak_voice.h"

#include <dlfcn.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>

#include "common/symbol_binder.h"

namespace shell {

namespace {

// Words per minute: the library's normal pace is 175, too quick for a child learning to read.
constexpr int kWordRate = 110;
constexpr int kLetterRate = 130;
// A softer, higher voice first; the plain English voices if that variant is not installed.
constexpr const char* kVoices[] = {"en-us+f3", "en-us", "en"};

// The sink of the utterance being rendered: the library's callback carries no pointer of ours
// that is reliable in every build, and only one utterance is ever rendered at a time.
const Voice::Sink* activeSink = nullptr;

int OnSamples(short* samples, int count, espeak_EVENT*) {
    if (samples == nullptr || count <= 0 || activeSink == nullptr) return 0;
    return (*activeSink)(samples, count) ? 0 : 1;
}

}  // namespace

// The library pulls some thirty more shared libraries (sound servers, codecs) into the process.
// Opened here, on the thread that speaks, they cost the window's start-up nothing, and a machine
// without them is simply silent.
struct EspeakVoice::Api {
    decltype(&espeak_Initialize) Initialize;
    decltype(&espeak_SetSynthCallback) SetSynthCallback;
    decltype(&espeak_SetVoiceByName) SetVoiceByName;
    decltype(&espeak_SetParameter) SetParameter;
    decltype(&espeak_Synth) Synth;

    static std::unique_ptr<Api> Open(std::string& error) {
        constexpr const char* kLibrary = "libespeak-ng.so.1";
        void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            error = common::OpenError(kLibrary);
            return nullptr;
        }
        auto api = std::make_unique<Api>();
        common::SymbolBinder symbols;
        symbols.Bind(library, api->Initialize, "espeak_Initialize");
        symbols.Bind(library, api->SetSynthCallback, "espeak_SetSynthCallback");
        symbols.Bind(library, api->SetVoiceByName, "espeak_SetVoiceByName");
        symbols.Bind(library, api->SetParameter, "espeak_SetParameter");
        symbols.Bind(library, api->Synth, "espeak_Synth");
        if (!symbols.complete()) {
            error = symbols.missing();
            return nullptr;
        }
        return api;
    }
};

EspeakVoice::EspeakVoice() = default;
EspeakVoice::~EspeakVoice() = default;

// Never destroyed: the library is never shut down either, because its shutdown waits for a
// playback thread that the synchronous mode never starts. The process's end frees both.
EspeakVoice& EspeakVoice::Shared() {
    static EspeakVoice* voice = new EspeakVoice;
    return *voice;
}

bool EspeakVoice::Open(std::string& error) {
    const std::lock_guard lock(mutex_);
    if (!tried_) {
        tried_ = true;
        std::unique_ptr<Api> api = Api::Open(error_);
        if (api != nullptr) {
            // Without DONT_EXIT the library ends the whole process when its data is missing.
            const int rate =
                api->Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 200, nullptr, espeakINITIALIZE_DONT_EXIT);
            if (rate <= 0) {
                error_ = "the speech data could not be read";
            } else {
                api->SetSynthCallback(&OnSamples);
                const bool found = std::any_of(
                    std::begin(kVoices), std::end(kVoices),
                    [&](const char* name) { return api->SetVoiceByName(name) == EE_OK; });
                if (found) {
                    rate_ = rate;
                    api_ = std::move(api);
                } else {
                    error_ = "no English voice is installed";
                }
            }
        }
    }
    error = error_;
    return api_ != nullptr;
}

bool EspeakVoice::Say(const std::string& word, bool spelled, const Sink& sink) {
    const std::lock_guard lock(mutex_);
    if (api_ == nullptr) return false;
    // Spelled, a letter is read by its name ("see" for c); lower case, or it is "capital see".
    const std::string text =
        spelled ? "<say-as interpret-as=\"tts:char\">" + word + "</say-as>" : word;
    api_->SetParameter(espeakRATE, spelled ? kLetterRate : kWordRate, 0);
    activeSink = &sink;
    const espeak_ERROR result =
        api_->Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                    espeakCHARS_UTF8 | (spelled ? espeakSSML : 0), nullptr, nullptr);
    activeSink = nullptr;
    return result == EE_OK;
}

}  // namespace shell
