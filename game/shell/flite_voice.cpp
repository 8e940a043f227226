// The flite synthesizer's library and its voice slt, opened at run time.
#include "game/shell/flite_voice.h"

#include <dlfcn.h>
#include <flite/flite.h>

#include "common/symbol_binder.h"

extern "C" cst_voice* register_cmu_us_slt(const char* voxdir);

namespace shell {

namespace {

// How much longer than the voice's own each sound is held: a child learning to read needs the
// word slower than a grown-up listener does, and a letter a little slower.
constexpr float kWordStretch = 1.8F;
constexpr float kLetterStretch = 1.35F;

}  // namespace

// The voice's library brings the synthesizer, its English rules and its lexicon with it, some
// twenty megabytes: opened on the thread that speaks, and only when this voice is wanted.
struct FliteVoice::Api {
    decltype(&flite_init) Init;
    decltype(&register_cmu_us_slt) RegisterSlt;
    decltype(&feat_set_float) SetFloat;
    decltype(&flite_get_param_int) GetInt;
    decltype(&flite_text_to_wave) TextToWave;
    decltype(&delete_wave) DeleteWave;
    cst_voice* voice = nullptr;

    static std::unique_ptr<Api> Open(std::string& error) {
        // Its own dependencies on the synthesizer's core come along, and are searched by dlsym.
        constexpr const char* kLibrary = "libflite_cmu_us_slt.so.1";
        void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            error = common::OpenError(kLibrary);
            return nullptr;
        }
        auto api = std::make_unique<Api>();
        common::SymbolBinder symbols;
        symbols.Bind(library, api->Init, "flite_init");
        symbols.Bind(library, api->RegisterSlt, "register_cmu_us_slt");
        symbols.Bind(library, api->SetFloat, "feat_set_float");
        symbols.Bind(library, api->GetInt, "flite_get_param_int");
        symbols.Bind(library, api->TextToWave, "flite_text_to_wave");
        symbols.Bind(library, api->DeleteWave, "delete_wave");
        if (!symbols.complete()) {
            error = symbols.missing();
            return nullptr;
        }
        return api;
    }
};

FliteVoice::FliteVoice() = default;
FliteVoice::~FliteVoice() = default;

// Never destroyed, as the library's voice is never let go: the process's end frees both.
FliteVoice& FliteVoice::Shared() {
    static FliteVoice* voice = new FliteVoice;
    return *voice;
}

bool FliteVoice::Open(std::string& error) {
    const std::lock_guard lock(mutex_);
    if (!tried_) {
        tried_ = true;
        std::unique_ptr<Api> api = Api::Open(error_);
        if (api != nullptr) {
            api->Init();
            api->voice = api->RegisterSlt(nullptr);
            const int rate = api->voice ? api->GetInt(api->voice->features, "sample_rate", 0) : 0;
            if (rate <= 0) {
                error_ = "the voice slt could not be read";
            } else {
                rate_ = rate;
                api_ = std::move(api);
            }
        }
    }
    error = error_;
    return api_ != nullptr;
}

bool FliteVoice::Say(const std::string& word, bool spelled, const Sink& sink) {
    const std::lock_guard lock(mutex_);
    if (api_ == nullptr) return false;
    // A letter on its own is read by its name ("see" for c), the article a included ("ay").
    api_->SetFloat(api_->voice->features, "duration_stretch",
                   spelled ? kLetterStretch : kWordStretch);
    cst_wave* wave = api_->TextToWave(word.c_str(), api_->voice);
    if (wave == nullptr) return false;
    const bool fits = wave->num_channels == 1 && wave->sample_rate == rate_;
    if (fits && wave->num_samples > 0) sink(wave->samples, wave->num_samples);
    api_->DeleteWave(wave);
    return fits;
}

}  // namespace shell
