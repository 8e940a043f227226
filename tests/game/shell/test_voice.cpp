// What is read out for a word, and the samples the installed voice renders for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "game/shell/voice.h"
#include "game/shell/voices.h"

namespace shell {
// Tests are named by the voice's key.
void PrintTo(const VoiceOffer& offer, std::ostream* out) { *out << offer.key; }
}  // namespace shell

namespace {

using shell::Pcm;
using shell::ReadingOf;
using shell::Recite;
using shell::Voice;
using shell::VoiceOffer;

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

// Every voice the game offers: the test machine has them all installed.
class VoiceTest : public ::testing::TestWithParam<VoiceOffer> {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(voice().Open(error)) << error;
    }
    static Voice& voice() { return GetParam().voice(); }
    static Pcm Read(const std::string& word) {
        return Recite(voice(), ReadingOf(word), [] { return false; });
    }
};

TEST_P(VoiceTest, CatIsSaidSpelledOneUtterancePerLetterAndSaidAgain) {
    const Pcm pcm = Read("CAT");
    ASSERT_GT(pcm.rate, 8000);
    const auto loudest = std::max_element(pcm.samples.begin(), pcm.samples.end(),
                                          [](int a, int b) { return std::abs(a) < std::abs(b); });
    ASSERT_NE(loudest, pcm.samples.end());
    EXPECT_GT(std::abs(*loudest), 4000);
    // A word, three letters and the word again at a child's pace, with pauses: seconds, not a
    // blip.
    const double seconds = double(pcm.samples.size()) / pcm.rate;
    EXPECT_GT(seconds, 3.0);
    EXPECT_LT(seconds, 9.0);
    const std::vector<double> parts = SoundingSeconds(pcm);
    ASSERT_EQ(parts.size(), 5u);
    for (double part : parts) {
        EXPECT_GT(part, 0.15);
        EXPECT_LT(part, 1.5);
    }
    // Slower than the synthesizers say a word by themselves (the natural voice, cat in 0.2 s).
    EXPECT_GT(parts[0], 0.25);
}

TEST_P(VoiceTest, LettersOnlyWhenTheWordCannotBeSaid) {
    const struct {
        std::string word;
        std::size_t parts;
    } cases[] = {{"C-T", 2}, {"A", 3}, {"SUN", 5}, {"!", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(SoundingSeconds(Read(c.word)).size(), c.parts) << c.word;
    }
}

TEST_P(VoiceTest, CancelledReadingGivesNothing) {
    int buffers = 0;
    const Pcm pcm = Recite(voice(), ReadingOf("CAT"), [&] { return ++buffers > 1; });
    EXPECT_TRUE(pcm.samples.empty());
    // And the voice is fit for the next reading.
    EXPECT_EQ(SoundingSeconds(Read("CAT")).size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(EveryVoice, VoiceTest, ::testing::ValuesIn(shell::VoiceOffers()),
                         [](const auto& info) {
                             std::string name = info.param.key;
                             std::erase(name, '-');
                             return name;
                         });

TEST(OpenVoice, TheChosenVoiceElseTheMostNaturalOne) {
    std::string error;
    EXPECT_EQ(shell::OpenVoice("espeak-ng", error), &shell::VoiceOffers()[1].voice());
    EXPECT_EQ(shell::OpenVoice("flite-slt", error), &shell::VoiceOffers()[0].voice());
    EXPECT_EQ(shell::OpenVoice("", error), &shell::VoiceOffers()[0].voice());
    EXPECT_EQ(shell::OpenVoice("no-such-voice", error), &shell::VoiceOffers()[0].voice());
}

}  // namespace
