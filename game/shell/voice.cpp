// What is read out for a word, and the reading put together from the voice's utterances.
#include "game/shell/voice.h"

#include <algorithm>
#include <cstdlib>

#include "game/rules/word.h"

namespace shell {

namespace {

constexpr double kPauseAfterWord = 0.7;  // seconds
constexpr double kPauseBetweenLetters = 0.45;
constexpr double kPauseBeforeWordAgain = 0.8;
// Samples this close to zero are silence when the edges of an utterance are trimmed: a fixed floor,
// or a fraction of the utterance's loudest sample, as some voices breathe a faint noise into the
// silence around a word.
constexpr int kQuiet = 16;
constexpr int kQuietFraction = 128;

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
        int peak = 0;
        for (const std::int16_t s : utterance) peak = std::max(peak, std::abs(int{s}));
        const int quiet = std::max(kQuiet, peak / kQuietFraction);
        auto loud = [quiet](std::int16_t s) { return std::abs(s) > quiet; };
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
    // Said again, so that the letters just heard end on the word they make.
    if (ok && !reading.word.empty()) ok = append(reading.word, false, kPauseBeforeWordAgain);
    if (!ok) pcm.samples.clear();
    return pcm;
}

}  // namespace shell
