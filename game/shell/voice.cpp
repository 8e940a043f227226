// The speech synthesizer's library, opened at run time, and the reading of a word built on it.
#include "game/shell/voice.h"

#include <dlfcn.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cstdlib>

#include "game/rules/word.h"
#include "game/shell/symbol_binder.h"

namespace shell {

namespace {

// Words per minute: the library's normal pace is 175, too quick for a child learning to read.
constexpr int kWordRate = 110;
constexpr int kLetterRate = 130;
// A softer, higher voice first; the plain English voices if that variant is not installed.
constexpr const char* kVoices[] = {"en-us+f3", "en-us", "en"};

constexpr double kPauseAfterWord = 0.7;  // seconds
constexpr double kPauseBetweenLetters = 0.45;
// Samples this close to zero are silence when the edges of an utterance are trimmed.
constexpr int kQuiet = 16;

// The sink of the utterance being rendered: the library's callback carries no pointer of ours
// that is reliable in every build, and only one utterance is ever rendered at a time.
const Voice::Sink* activeSink = nullptr;

int OnSamples(short* samples, int count, espeak_EVENT*) {
    if (samples == nullptr || count <= 0 || activeSink == nullptr) return 0;
    return (*activeSink)(samples, count) ? 0 : 1;
}

}  // namespace

Reading ReadingOf(const std::string& word) {
    Reading reading;
    // Upper case would be read as an abbreviation ("US"), so the word is said as the check reads
    // it, in lower case.
    for (const char c : rules::TargetWord(word)) {
        if (c >= 'a' && c <= 'z') reading.letters += c;
    }
    if (!word.empty() && reading.letters.size() == word.size()) reading.word = reading.letters;
    return reading;
}

// The library pulls some thirty more shared libraries (sound servers, codecs) into the process.
// Opened here, on the thread that speaks, they cost the window's start-up nothing, and a machine
// without them is simply silent.
struct Voice::Api {
    decltype(&espeak_Initialize) Initialize;
    decltype(&espeak_SetSynthCallback) SetSynthCallback;
    decltype(&espeak_SetVoiceByName) SetVoiceByName;
    decltype(&espeak_SetParameter) SetParameter;
    decltype(&espeak_Synth) Synth;

    static std::unique_ptr<Api> Open(std::string& error) {
        constexpr const char* kLibrary = "libespeak-ng.so.1";
        void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            error = OpenError(kLibrary);
            return nullptr;
        }
        auto api = std::make_unique<Api>();
        SymbolBinder symbols;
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

Voice::Voice() = default;
Voice::~Voice() = default;

// Never destroyed: the library is never shut down either, because its shutdown waits for a
// playback thread that the synchronous mode never starts. The process's end frees both.
Voice& Voice::Shared() {
    static Voice* voice = new Voice;
    return *voice;
}

bool Voice::Open(std::string& error) {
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

bool Voice::Say(const std::string& word, bool spelled, const Sink& sink) {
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

Pcm Recite(Voice& voice, const Reading& reading, const std::function<bool()>& cancelled) {
    Pcm pcm;
    pcm.rate = voice.rate();
    std::vector<std::int16_t> utterance;
    const Voice::Sink collect = [&](const std::int16_t* samples, int count) {
        if (cancelled()) return false;
        utterance.insert(utterance.end(), samples, samples + count);
        return true;
    };
    // Each utterance is trimmed of the library's own lead-in and tail, so that the pauses
    // between them are the ones chosen here.
    auto append = [&](const std::string& text, bool spelled, double pauseBefore) {
        utterance.clear();
        if (!voice.Say(text, spelled, collect) || cancelled()) return false;
        auto loud = [](std::int16_t s) { return std::abs(s) > kQuiet; };
        const auto first = std::find_if(utterance.begin(), utterance.end(), loud);
        const auto last = std::find_if(utterance.rbegin(), utterance.rend(), loud).base();
        if (first >= last) return true;
        if (!pcm.samples.empty()) {
            pcm.samples.insert(pcm.samples.end(), static_cast<std::size_t>(pauseBefore * pcm.rate),
                               0);
        }
        pcm.samples.insert(pcm.samples.end(), first, last);
        return true;
    };
    bool ok = reading.word.empty() || append(reading.word, false, 0);
    for (std::size_t i = 0; ok && i < reading.letters.size(); ++i) {
        ok = append(std::string(1, reading.letters[i]), true,
                    i == 0 ? kPauseAfterWord : kPauseBetweenLetters);
    }
    if (!ok) pcm.samples.clear();
    return pcm;
}

}  // namespace shell
