// What is read out for a word, and the samples the installed voice renders for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/shell/voice.h"

namespace {

using shell::Pcm;
using shell::ReadingOf;
using shell::Recite;
using shell::Voice;

TEST(ReadingOf, SaysWholeWordsOfLettersAndSpellsOnlyLetters) {
    const struct {
        std::string word, said, spelled;
    } cases[] = {
        {"CAT", "cat", "cat"},  {"Dog", "dog", "dog"}, {"A", "a", "a"},
        {"C-T", "", "ct"},       // not a word the voice can say, but its letters can be spelled
        {"\xC9T\xC9", "", "t"},  // Latin-1 letters are no letters of the English alphabet
        {"12", "", ""},         {"", "", ""},
    };
    for (const auto& c : cases) {
        const shell::Reading reading = ReadingOf(c.word);
        EXPECT_EQ(reading.word, c.said) << c.word;
        EXPECT_EQ(reading.letters, c.spelled) << c.word;
    }
}

// Stretches of sound separated by at least a quarter second of near silence.
std::vector<double> SoundingSeconds(const Pcm& pcm) {
    std::vector<double> lengths;
    const long gap = pcm.rate / 4;
    long start = -1, lastLoud = -1;
    for (long i = 0; i < static_cast<long>(pcm.samples.size()); ++i) {
        if (std::abs(pcm.samples[i]) <= 64) continue;
        if (start < 0) {
            start = i;
        } else if (i - lastLoud > gap) {
            lengths.push_back(double(lastLoud - start) / pcm.rate);
            start = i;
        }
        lastLoud = i;
    }
    if (start >= 0) lengths.push_back(double(lastLoud - start) / pcm.rate);
    return lengths;
}

class VoiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Voice::Shared().Open(error)) << error;
    }
    static Pcm Read(const std::string& word) {
        return Recite(Voice::Shared(), ReadingOf(word), [] { return false; });
    }
};

TEST_F(VoiceTest, CatIsSaidThenSpelledOneUtterancePerLetter) {
    const Pcm pcm = Read("CAT");
    ASSERT_GT(pcm.rate, 8000);
    const auto loudest = std::max_element(pcm.samples.begin(), pcm.samples.end(),
                                          [](int a, int b) { return std::abs(a) < std::abs(b); });
    ASSERT_NE(loudest, pcm.samples.end());
    EXPECT_GT(std::abs(*loudest), 4000);
    // A word and three letters at a child's pace, with pauses: a few seconds, not a blip.
    const double seconds = double(pcm.samples.size()) / pcm.rate;
    EXPECT_GT(seconds, 2.0);
    EXPECT_LT(seconds, 8.0);
    const std::vector<double> parts = SoundingSeconds(pcm);
    ASSERT_EQ(parts.size(), 4u);
    for (double part : parts) {
        EXPECT_GT(part, 0.15);
        EXPECT_LT(part, 1.5);
    }
}

TEST_F(VoiceTest, LettersOnlyWhenTheWordCannotBeSaid) {
    const struct {
        std::string word;
        std::size_t parts;
    } cases[] = {{"C-T", 2}, {"W", 2}, {"SUN", 4}, {"!", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(SoundingSeconds(Read(c.word)).size(), c.parts) << c.word;
    }
}

TEST_F(VoiceTest, CancelledReadingGivesNothing) {
    int buffers = 0;
    const Pcm pcm = Recite(Voice::Shared(), ReadingOf("CAT"), [&] { return ++buffers > 1; });
    EXPECT_TRUE(pcm.samples.empty());
    // And the voice is fit for the next reading.
    EXPECT_EQ(SoundingSeconds(Read("CAT")).size(), 4u);
}

}  // namespace
