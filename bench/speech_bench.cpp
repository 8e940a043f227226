// How soon a request to hear the word gives samples: the voice's first buffer, the whole reading,
// the round trip through the voice's thread, and the window thread's share of playing it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <string>

#include "game/shell/sdl_cue_player.h"
#include "game/shell/speech.h"
#include "game/shell/speech_output.h"
#include "game/shell/voice.h"
#include "game/shell/voices.h"

namespace {

// The voice a child hears unless another is chosen.
shell::Voice* DefaultVoice(benchmark::State& bench) {
    std::string error;
    shell::Voice* voice = shell::OpenVoice({}, error);
    if (voice == nullptr) bench.SkipWithError(error.c_str());
    return voice;
}

// Opening the library and its English voice, which only the first request of a run pays for.
// Registered first so that it runs first; a single iteration, since the voice stays open.
void BM_VoiceFirstOpen(benchmark::State& bench) {
    for (auto _ : bench) DefaultVoice(bench);
}
BENCHMARK(BM_VoiceFirstOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

// From asking for "cat" to the first buffer of samples.
void BM_FirstBufferOfCat(benchmark::State& bench) {
    shell::Voice* voice = DefaultVoice(bench);
    if (voice == nullptr) return;
    for (auto _ : bench) {
        int samples = 0;
        voice->Say("cat", false, [&](const std::int16_t*, int count) {
            samples = count;
            return false;
        });
        benchmark::DoNotOptimize(samples);
    }
}
BENCHMARK(BM_FirstBufferOfCat)->Unit(benchmark::kMillisecond);

// The whole reading of CAT, said, spelled and said again: it is played once all of it is rendered.
void BM_ReadingOfCat(benchmark::State& bench) {
    shell::Voice* voice = DefaultVoice(bench);
    if (voice == nullptr) return;
    const shell::Reading reading = shell::ReadingOf("CAT");
    for (auto _ : bench) {
        shell::Pcm pcm = shell::Recite(*voice, reading, [] { return false; });
        benchmark::DoNotOptimize(pcm.samples.data());
    }
}
BENCHMARK(BM_ReadingOfCat)->Unit(benchmark::kMillisecond);

struct Handed : shell::SpeechOutput {
    void PlaySpeech(std::vector<std::int16_t>, int) override { played = true; }
    void StopSpeech() override {}
    void PlayAnswer(session::Answer) override {}
    bool played = false;
};

// From the command, on the window's thread, to the samples handed back to it for playing.
void BM_CommandToSamples(benchmark::State& bench) {
    DefaultVoice(bench);
    Handed output;
    shell::Speech speech(&output);
    for (auto _ : bench) {
        output.played = false;
        speech.Say({"CAT", std::nullopt});
        while (!output.played) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
BENCHMARK(BM_CommandToSamples)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window thread's share of playing a reading: converting it for the device and starting it.
void BM_PlayReadingOfCat(benchmark::State& bench) {
    shell::Voice* voice = DefaultVoice(bench);
    if (voice == nullptr) return;
    const shell::Pcm pcm = shell::Recite(*voice, shell::ReadingOf("CAT"), [] { return false; });
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    QTemporaryDir noCues;
    shell::SdlCuePlayer player;
    player.Load(noCues.path());
    player.AwaitLoaded();
    if (!player.SpeechPlaying()) {
        player.PlaySpeech(pcm.samples, pcm.rate);
        if (!player.SpeechPlaying()) bench.SkipWithError("no audio device");
    }
    for (auto _ : bench) player.PlaySpeech(pcm.samples, pcm.rate);
}
BENCHMARK(BM_PlayReadingOfCat)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The voice's thread hands its samples back through this application's event loop.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
