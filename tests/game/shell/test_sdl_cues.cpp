// The SDL cue player against SDL's disk audio driver, which writes what was played to a file.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

#include "game/shell/sdl_cue_player.h"
#include "tests/game/shell/wav_fixture.h"

namespace {

using rules::Cue;
using rules::CueMode;

using shell_test::CountFrames;
using shell_test::CountFramesBetween;
using shell_test::kRate;
using shell_test::WriteConstantWav;

constexpr int kVoiceRate = 22050;

// Mono speech samples of one constant value, at the voice's rate.
std::vector<std::int16_t> ConstantSpeech(std::int16_t value, double seconds) {
    return std::vector<std::int16_t>(static_cast<std::size_t>(seconds * kVoiceRate), value);
}

// Polls until the player is quiet; false if it is still sounding after far longer than any
// sound used here lasts.
template <typename Sounding>
bool WaitUntilQuiet(Sounding sounding) {
    for (int i = 0; i < 2000 && sounding(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return !sounding();
}

class SdlCuesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", qPrintable(folder_.filePath("played.raw")), 1);
    }
    QByteArray Played() {
        QFile file(folder_.filePath("played.raw"));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    QTemporaryDir folder_;
};

TEST_F(SdlCuesTest, AsyncCueIsReplacedAndSyncCuePlaysOutAlone) {
    WriteConstantWav(folder_.filePath("stepfor1.wav"), 1000, kRate);  // one second
    WriteConstantWav(folder_.filePath("BOULDER.wav"), 2000, kRate);
    WriteConstantWav(folder_.filePath("AH.wav"), 3000, kRate / 5);
    WriteConstantWav(folder_.filePath("DIAMOND.wav"), 4000, kRate / 10);
    WriteConstantWav(folder_.filePath("LETTER.wav"), 5000, kRate / 10);
    {
        shell::SdlCuePlayer player;
        player.Load(folder_.path());
        player.AwaitLoaded();
        player.PlayCue(Cue::Step, CueMode::Async);
        player.PlayCue(Cue::Boulder, CueMode::Async);
        EXPECT_TRUE(player.Playing());
        player.PlayCue(Cue::Crush, CueMode::Sync);
        EXPECT_FALSE(player.Playing());
    }
    const QByteArray raw = Played();
    // Started before the synchronous cue and replaced by it: never played to their end.
    EXPECT_LT(CountFrames(raw, 1000), kRate);
    EXPECT_LT(CountFrames(raw, 2000), kRate);
    // The synchronous cue returned only after every frame was played, mixed with nothing else.
    EXPECT_EQ(CountFrames(raw, 3000), kRate / 5);
}

TEST_F(SdlCuesTest, SpeechIsConvertedToTheDeviceAndPlayedToItsEnd) {
    {
        shell::SdlCuePlayer player;
        player.Load(folder_.path());
        player.AwaitLoaded();
        player.PlaySpeech(ConstantSpeech(8000, 0.5), kVoiceRate);
        EXPECT_TRUE(player.SpeechPlaying());
        ASSERT_TRUE(WaitUntilQuiet([&] { return player.SpeechPlaying(); }));
    }
    // Half a second at the device's rate, in both channels; resampling may round the edges.
    const long frames = CountFramesBetween(Played(), 7900, 8100);
    EXPECT_NEAR(frames, kRate / 2, kRate / 100);
}

TEST_F(SdlCuesTest, SmallCuesGoSoftlyUnderSpeechAndBigOnesFadeItOut) {
    constexpr int kStepFrames = 4400;
    WriteConstantWav(folder_.filePath("stepfor1.wav"), 8000, kStepFrames);
    WriteConstantWav(folder_.filePath("DIAMOND.wav"), 4000, kRate / 2);
    {
        shell::SdlCuePlayer player;
        player.Load(folder_.path());
        player.AwaitLoaded();
        auto cueDone = [&] { return WaitUntilQuiet([&] { return player.Playing(); }); };
        player.PlaySpeech(ConstantSpeech(100, 1.0), kVoiceRate);
        player.PlayCue(Cue::Step, CueMode::Async);
        ASSERT_TRUE(cueDone());
        EXPECT_TRUE(player.SpeechPlaying());
        player.PlayCue(Cue::Diamond, CueMode::Async);
        ASSERT_TRUE(cueDone());
        EXPECT_FALSE(player.SpeechPlaying());
        // With the speech over, a step is heard in full again.
        player.PlayCue(Cue::Step, CueMode::Async);
        ASSERT_TRUE(cueDone());
    }
    const QByteArray raw = Played();
    // The step under the speech: a quarter of its loudness over the speech's (whose first few
    // frames the resampler rounds in).
    EXPECT_NEAR(CountFramesBetween(raw, 2000 + 90, 2000 + 110), kStepFrames, 8);
    EXPECT_EQ(CountFrames(raw, 8000), kStepFrames);
    EXPECT_EQ(CountFramesBetween(raw, 8001, 32767), 0);
    // The speech had most of a second to go, yet the diamond soon sounds alone.
    EXPECT_GT(CountFrames(raw, 4000), kRate / 4);
}

TEST_F(SdlCuesTest, MutedCuesAreSilentWhileSpeechIsHeard) {
    WriteConstantWav(folder_.filePath("stepfor1.wav"), 1000, kRate);
    WriteConstantWav(folder_.filePath("DIAMOND.wav"), 4000, kRate / 10);
    WriteConstantWav(folder_.filePath("AH.wav"), 3000, kRate / 5);
    WriteConstantWav(folder_.filePath("LETTER.wav"), 5000, 4400);
    WriteConstantWav(folder_.filePath("HOORAY.wav"), 6000, 4400);
    WriteConstantWav(folder_.filePath("HINT.wav"), 7000, 4400);
    {
        shell::SdlCuePlayer player;
        player.Load(folder_.path());
        player.AwaitLoaded();
        // Muting stops the cue sounding now as well.
        player.PlayCue(Cue::Step, CueMode::Async);
        player.SetMuted(true);
        EXPECT_FALSE(player.Playing());
        player.PlaySpeech(ConstantSpeech(100, 0.5), kVoiceRate);
        // Heard, the diamond, the crush, the fanfare and the chime would fade the speech out.
        player.PlayCue(Cue::Diamond, CueMode::Async);
        EXPECT_FALSE(player.Playing());
        player.PlayCue(Cue::Crush, CueMode::Sync);
        player.PlayFanfare();
        player.PlayHintChime();
        EXPECT_TRUE(player.SpeechPlaying());
        ASSERT_TRUE(WaitUntilQuiet([&] { return player.SpeechPlaying(); }));
        player.SetMuted(false);
        player.PlayCue(Cue::Letter, CueMode::Async);
        ASSERT_TRUE(WaitUntilQuiet([&] { return player.Playing(); }));
    }
    const QByteArray raw = Played();
    EXPECT_LT(CountFrames(raw, 1000), kRate / 2);
    EXPECT_EQ(CountFrames(raw, 4000), 0);
    EXPECT_EQ(CountFrames(raw, 3000), 0);
    EXPECT_EQ(CountFrames(raw, 6000), 0);
    EXPECT_EQ(CountFrames(raw, 7000), 0);
    EXPECT_NEAR(CountFramesBetween(raw, 90, 110), kRate / 2, kRate / 100);
    EXPECT_EQ(CountFrames(raw, 5000), 4400);
}

TEST_F(SdlCuesTest, TheFanfareReplacesACueAndFadesTheSpeechOut) {
    WriteConstantWav(folder_.filePath("stepfor1.wav"), 1000, kRate);  // one second
    constexpr int kFanfareFrames = 22048;
    WriteConstantWav(folder_.filePath("HOORAY.wav"), 6000, kFanfareFrames);
    {
        shell::SdlCuePlayer player;
        player.Load(folder_.path());
        player.AwaitLoaded();
        player.PlaySpeech(ConstantSpeech(100, 1.0), kVoiceRate);
        player.PlayCue(Cue::Step, CueMode::Async);
        player.PlayFanfare();
        ASSERT_TRUE(WaitUntilQuiet([&] { return player.Playing(); }));
        EXPECT_FALSE(player.SpeechPlaying());
    }
    const QByteArray raw = Played();
    // The step, softly under the speech, cut off; the fanfare in full over the fading speech (whose
    // resampled edges may stray by a frame or two) and to its end, and then alone.
    EXPECT_LT(CountFramesBetween(raw, 250 + 90, 250 + 110), kRate / 4);
    EXPECT_NEAR(CountFramesBetween(raw, 6000, 6100), kFanfareFrames, 8);
    EXPECT_GT(CountFrames(raw, 6000), kRate / 4);
}

// Frames from the first to the last one whose both channels lie within [low, high]; -1 when none.
std::pair<long, long> Span(const QByteArray& raw, std::int16_t low, std::int16_t high) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(raw.constData());
    long first = -1, last = -1;
    for (long i = 0; i < raw.size() / 4; ++i) {
        if (samples[2 * i] >= low && samples[2 * i] <= high && samples[2 * i + 1] >= low &&
            samples[2 * i + 1] <= high) {
            if (first < 0) first = i;
            last = i;
        }
    }
    return {first, last};
}

TEST_F(SdlCuesTest, TheAnswerSoundsInFullAndThenTheWordIsSaid) {
    constexpr int kAnswerFrames = 11024;
    WriteConstantWav(folder_.filePath("TRYAGAIN.wav"), 5000, kAnswerFrames);
    WriteConstantWav(folder_.filePath("HOORAY.wav"), 6000, kAnswerFrames);
    const struct {
        session::Answer answer;
        bool muted;
        std::int16_t heard;  // the answer's value, or 0 when it is silent
    } cases[] = {{session::Answer::Wrong, false, 5000},
                 {session::Answer::Right, false, 6000},
                 {session::Answer::Wrong, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard);
        QFile::remove(folder_.filePath("played.raw"));
        {
            shell::SdlCuePlayer player;
            player.Load(folder_.path());
            player.AwaitLoaded();
            player.SetMuted(c.muted);
            player.PlayAnswer(c.answer);
            // The word, rendered while the answer sounds.
            player.PlaySpeech(ConstantSpeech(100, 0.3), kVoiceRate);
            ASSERT_TRUE(WaitUntilQuiet([&] { return player.SpeechPlaying(); }));
        }
        const QByteArray raw = Played();
        const auto word = Span(raw, 90, 110);
        EXPECT_NEAR(CountFramesBetween(raw, 90, 110), kRate * 3 / 10, kRate / 100);
        if (c.heard == 0) {
            EXPECT_EQ(CountFramesBetween(raw, 4000, 7000), 0);
            // Nothing to wait for: the word comes at once.
            EXPECT_LT(word.first, kRate / 10);
            continue;
        }
        // The answer in full and alone, then the word, never over it.
        EXPECT_EQ(CountFrames(raw, c.heard), kAnswerFrames);
        EXPECT_GT(word.first, Span(raw, c.heard, c.heard).second);
    }
}

TEST_F(SdlCuesTest, MissingOrBrokenFilesStaySilentWithOneLine) {
    WriteConstantWav(folder_.filePath("AH.wav"), 3000, kRate / 5);
    QFile broken(folder_.filePath("BOULDER.wav"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("RIFF not really a wave");
    broken.close();

    testing::internal::CaptureStderr();
    {
        shell::SdlCuePlayer player;
        player.Load(folder_.path());
        player.AwaitLoaded();
        for (Cue cue : {Cue::Step, Cue::Boulder, Cue::Diamond, Cue::Letter}) {
            player.PlayCue(cue, CueMode::Async);
            EXPECT_FALSE(player.Playing());
        }
        player.PlayCue(Cue::Crush, CueMode::Sync);
    }
    // The disk driver announces itself on stderr; of ours there is one line naming the files.
    const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_EQ(err.count(QStringLiteral("Plinkard")), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("BOULDER.wav")) && err.contains("LETTER.wav"));
    EXPECT_EQ(CountFrames(Played(), 3000), kRate / 5);
}

TEST_F(SdlCuesTest, NoAudioDeviceMeansSilenceNotFailure) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    WriteConstantWav(folder_.filePath("AH.wav"), 3000, kRate / 10);
    testing::internal::CaptureStderr();
    shell::SdlCuePlayer player;
    player.Load(folder_.path());
    player.AwaitLoaded();
    player.PlayCue(Cue::Crush, CueMode::Sync);
    player.PlayCue(Cue::Step, CueMode::Async);
    EXPECT_FALSE(player.Playing());
    player.PlaySpeech(ConstantSpeech(100, 0.1), kVoiceRate);
    player.StopSpeech();
    EXPECT_FALSE(player.SpeechPlaying());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
