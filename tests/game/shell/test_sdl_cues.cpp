// The SDL cue player against SDL's disk audio driver, which writes what was played to a file.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/shell/sdl_cue_player.h"

namespace {

using rules::Cue;
using rules::CueMode;

constexpr int kRate = 44100;
// Cue lengths are kept to multiples of 4 frames: SDL's channel conversion drops an odd tail.

// A mono 16-bit WAV holding one constant sample value, easy to find again in the output.
void WriteConstantWav(const QString& path, std::int16_t value, int frames) {
    QByteArray data;
    auto put32 = [&](std::uint32_t v) { data.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](std::uint16_t v) { data.append(reinterpret_cast<const char*>(&v), 2); };
    data.append("RIFF");
    put32(36 + frames * 2);
    data.append("WAVEfmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    data.append("data");
    put32(frames * 2);
    for (int i = 0; i < frames; ++i) put16(static_cast<std::uint16_t>(value));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(data);
}

// Stereo frames of the recorded output whose both channels hold value.
long CountFrames(const QByteArray& raw, std::int16_t value) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(raw.constData());
    const long frames = raw.size() / 4;
    long count = 0;
    for (long i = 0; i < frames; ++i) {
        if (samples[2 * i] == value && samples[2 * i + 1] == value) ++count;
    }
    return count;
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
    player.PlayCue(Cue::Crush, CueMode::Sync);
    player.PlayCue(Cue::Step, CueMode::Async);
    EXPECT_FALSE(player.Playing());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
