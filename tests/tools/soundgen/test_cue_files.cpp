// The shipped WAV cues, read as any player would: plain PCM, short, soft-edged, mellow and
// equally loud, so no cue startles a child or drowns out another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct CueFile {
    const char* name;
    double maxSeconds;
};

// The crush cue stops the game while it plays, so it is brief; the fanfare ends a whole pack and
// stops nothing, so it may ring on a little longer. The call to try again holds back the word
// said after it, so it is short too.
constexpr CueFile kCues[] = {
    {"stepfor1.wav", 0.15}, {"LETTER.wav", 0.15}, {"BOULDER.wav", 0.4}, {"DIAMOND.wav", 0.4},
    {"AH.wav", 0.8},        {"HOORAY.wav", 1.3},  {"HINT.wav", 0.7},    {"TRYAGAIN.wav", 0.8},
};

void PrintTo(const CueFile& cue, std::ostream* out) { *out << cue.name; }

std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

struct Wav {
    int sampleRate = 0;
    std::vector<double> samples;  // -1 to 1
};

// Reads the canonical 44-byte-header form and fails the test on any field out of place.
Wav ReadWav(const std::string& name) {
    std::ifstream in(std::filesystem::path(CONTENT_DIR) / name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Wav wav;
    EXPECT_GE(bytes.size(), 44u);
    if (bytes.size() < 44) return wav;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(Le(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le(bytes, 16, 4), 16u);
    EXPECT_EQ(Le(bytes, 20, 2), 1u) << "integer PCM";
    EXPECT_EQ(Le(bytes, 22, 2), 1u) << "mono";
    wav.sampleRate = static_cast<int>(Le(bytes, 24, 4));
    EXPECT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100) << wav.sampleRate;
    EXPECT_EQ(Le(bytes, 28, 4), static_cast<std::uint32_t>(wav.sampleRate) * 2) << "byte rate";
    EXPECT_EQ(Le(bytes, 32, 2), 2u) << "block align";
    EXPECT_EQ(Le(bytes, 34, 2), 16u) << "bits per sample";
    EXPECT_EQ(bytes.substr(36, 4), "data");
    const std::uint32_t dataBytes = Le(bytes, 40, 4);
    EXPECT_EQ(dataBytes, bytes.size() - 44);
    EXPECT_EQ(dataBytes % 2, 0u);
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(Le(bytes, at, 2)) / 32768.0);
    }
    return wav;
}

double Peak(const std::vector<double>& samples, std::size_t from, std::size_t to) {
    double peak = 0.0;
    for (std::size_t n = from; n < to; ++n) peak = std::max(peak, std::abs(samples[n]));
    return peak;
}

double Rms(const std::vector<double>& samples) {
    double sum = 0.0;
    for (double s : samples) sum += s * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

double LoudestRms(const Wav& wav, double windowSeconds) {
    const auto window = static_cast<std::size_t>(windowSeconds * wav.sampleRate);
    double loudest = 0.0;
    for (std::size_t from = 0; from + window <= wav.samples.size(); from += window / 4) {
        loudest = std::max(loudest, Rms({wav.samples.begin() + static_cast<long>(from),
                                         wav.samples.begin() + static_cast<long>(from + window)}));
    }
    return loudest;
}

class CueFileTest : public testing::TestWithParam<CueFile> {};

TEST_P(CueFileTest, IsPlainShortPcm) {
    const Wav wav = ReadWav(GetParam().name);
    ASSERT_GT(wav.sampleRate, 0);
    const double seconds = static_cast<double>(wav.samples.size()) / wav.sampleRate;
    EXPECT_GE(seconds, 0.05);
    EXPECT_LE(seconds, GetParam().maxSeconds);
}

TEST_P(CueFileTest, FadesInAndOutWithoutClicks) {
    const Wav wav = ReadWav(GetParam().name);
    ASSERT_GT(wav.samples.size(), 1000u);
    const std::vector<double>& s = wav.samples;
    const double peak = Peak(s, 0, s.size());
    EXPECT_LT(peak, 0.9) << "headroom against clipping";
    const auto ms = static_cast<std::size_t>(wav.sampleRate / 1000);
    EXPECT_LT(std::abs(s.front()), 0.01);
    EXPECT_LT(std::abs(s.back()), 0.01);
    EXPECT_LT(Peak(s, 0, ms), 0.3 * peak) << "attack within the first millisecond";
    EXPECT_LT(Peak(s, s.size() - 5 * ms, s.size()), 0.3 * peak) << "still loud at the cut";
}

TEST_P(CueFileTest, StaysMellow) {
    // The slope of a tone grows with its pitch: this ratio equals that of a pure 3 kHz tone.
    const Wav wav = ReadWav(GetParam().name);
    ASSERT_FALSE(wav.samples.empty());
    std::vector<double> slope;
    for (std::size_t n = 1; n < wav.samples.size(); ++n) {
        slope.push_back(wav.samples[n] - wav.samples[n - 1]);
    }
    const double limit = 2 * std::sin(std::numbers::pi * 3000.0 / wav.sampleRate);
    EXPECT_LT(Rms(slope) / Rms(wav.samples), limit);
}

INSTANTIATE_TEST_SUITE_P(Shipped, CueFileTest, testing::ValuesIn(kCues),
                         [](const testing::TestParamInfo<CueFile>& info) {
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

TEST(CueFiles, AreEquallyLoud) {
    std::vector<double> levels;
    for (const CueFile& cue : kCues)
        levels.push_back(20 * std::log10(LoudestRms(ReadWav(cue.name), 0.05)));
    const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LT(*loudest - *quietest, 1.0) << "decibels between the loudest and the quietest cue";
}

}  // namespace
