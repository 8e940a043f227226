// What is read out for a word, and the reading put together from the voice's utterances.
#include "game/shell/voice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "game/rules/word.h"
#include "level/word.h"

namespace shell {

namespace {

constexpr double kPauseAfterWord = 0.7;  // seconds
constexpr double kPauseBetweenLetters = 0.45;
constexpr double kPauseBeforeWordAgain = 0.8;
// Stretches this quiet on average are silence when the edges of an utterance are trimmed: a fixed
// floor, or a fraction of the utterance's loudest sample, as some voices breathe a faint, random
// noise into the silence around a word. Stretches, not samples, so that a stray click of that
// noise is not taken for the word.
constexpr int kQuiet = 16;
constexpr int kQuietFraction = 128;
constexpr int kStretchesPerSecond = 200;

// From the start of the first loud stretch to the end of the last.
std::pair<std::size_t, std::size_t> SoundingPart(const std::vector<std::int16_t>& utterance,
                                                 int rate) {
    int peak = 0;
    for (const std::int16_t s : utterance) peak = std::max(peak, std::abs(int{s}));
    const long quiet = std::max(kQuiet, peak / kQuietFraction);
    const std::size_t stretch = static_cast<std::size_t>(std::max(1, rate / kStretchesPerSecond));
    std::size_t first = utterance.size();
    std::size_t last = 0;
    for (std::size_t at = 0; at < utterance.size(); at += stretch) {
        const std::size_t end = std::min(utterance.size(), at + stretch);
        long sum = 0;
        for (std::size_t i = at; i < end; ++i) sum += std::abs(int{utterance[i]});
        if (sum <= quiet * static_cast<long>(end - at)) continue;
        first = std::min(first, at);
        last = end;
    }
    return {first, last};
}

// Every utterance, the teacher's recording too, is brought to one loudness over its loudest 50 ms:
// the voices differ by some 5 dB and recordings by far more, and a child should neither strain for
// a letter nor be startled by a word. A little above the cues', so the word stays clear over them.
constexpr double kSpokenRms = 7300.0;  // about -13 dBFS
constexpr double kLoudestSeconds = 0.05;
constexpr int kHighestPeak = 30000;

void ToSpokenLoudness(std::vector<std::int16_t>::iterator first,
                      std::vector<std::int16_t>::iterator last, int rate) {
    const auto window =
        std::max<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(kLoudestSeconds * rate));
    double sum = 0.0;
    double loudest = 0.0;
    int peak = 0;
    for (auto it = first; it != last; ++it) {
        sum += static_cast<double>(*it) * *it;
        if (it - first >= window) sum -= static_cast<double>(*(it - window)) * *(it - window);
        loudest = std::max(loudest, sum);
        peak = std::max(peak, std::abs(int{*it}));
    }
    const double rms = std::sqrt(loudest / static_cast<double>(std::min(window, last - first)));
    if (rms <= 0.0) return;
    const double gain = std::min(kSpokenRms / rms, static_cast<double>(kHighestPeak) / peak);
    for (auto it = first; it != last; ++it)
        *it = static_cast<std::int16_t>(std::lround(*it * gain));
}

}  // namespace

Reading ReadingOf(const std::string& word) {
    Reading reading;
    // Upper case would be read as an abbreviation ("US"), so the word is said as the check reads
    // it, in lower case.
    for (const char c : rules::TargetWord(word)) {
        if (level::IsLowerLetter(c)) reading.letters += c;
    }
    if (!word.empty() && reading.letters.size() == word.size()) reading.word = reading.letters;
    return reading;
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
    auto appendSound = [&](const std::vector<std::int16_t>& sound, double pauseBefore) {
        const auto [first, last] = SoundingPart(sound, pcm.rate);
        if (first >= last) return;
        if (!pcm.samples.empty()) {
            pcm.samples.insert(pcm.samples.end(), static_cast<std::size_t>(pauseBefore * pcm.rate),
                               0);
        }
        const auto at = static_cast<std::ptrdiff_t>(pcm.samples.size());
        pcm.samples.insert(pcm.samples.end(), sound.begin() + first, sound.begin() + last);
        ToSpokenLoudness(pcm.samples.begin() + at, pcm.samples.end(), pcm.rate);
    };
    auto append = [&](const std::string& text, bool spelled, double pauseBefore) {
        utterance.clear();
        if (!voice.Say(text, spelled, collect) || cancelled()) return false;
        appendSound(utterance, pauseBefore);
        return true;
    };
    const std::vector<std::int16_t> recorded = Resampled(reading.recording, pcm.rate);
    auto sayWord = [&](double pauseBefore) {
        if (recorded.empty())
            return reading.word.empty() || append(reading.word, false, pauseBefore);
        appendSound(recorded, pauseBefore);
        return !cancelled();
    };
    bool ok = sayWord(0);
    for (std::size_t i = 0; ok && i < reading.letters.size(); ++i) {
        ok = append(std::string(1, reading.letters[i]), true,
                    i == 0 ? kPauseAfterWord : kPauseBetweenLetters);
    }
    // Said again, so that the letters just heard end on the word they make.
    if (ok) ok = sayWord(kPauseBeforeWordAgain);
    if (!ok) pcm.samples.clear();
    return pcm;
}

}  // namespace shell
