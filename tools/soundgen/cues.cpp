// Synthesis of the cues. Small children hear them hundreds of times, so each one starts and ends
// softly (no clicks), stays below about 3 kHz, and is short enough never to pile up.
#include "tools/soundgen/cues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

#include "content/cue_files.h"
#include "tools/soundgen/wav.h"

namespace soundgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kLoudestWindowSeconds = 0.05;
// About -16 dBFS over the loudest 50 ms: clearly audible, far from clipping.
constexpr double kTargetRms = 0.16;

int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }
double TimeOf(int n) { return static_cast<double>(n) / kSampleRate; }

// Raised-cosine attack from silence, exponential decay, and a raised-cosine fade that reaches
// exactly zero at the last sample: the shape of a struck, gently damped object.
double Envelope(double t, double length, double attack, double decay, double release) {
    double gain = std::exp(-std::max(0.0, t - attack) / decay);
    if (t < attack) gain *= 0.5 - 0.5 * std::cos(kPi * t / attack);
    const double untilEnd = length - t;
    if (untilEnd < release) gain *= 0.5 - 0.5 * std::cos(kPi * std::max(0.0, untilEnd) / release);
    return gain;
}

// Repeatable white noise, so regenerating gives the same bytes.
class Noise {
  public:
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

  private:
    std::uint32_t state_ = 0x2545F491u;
};

class LowPass {
  public:
    explicit LowPass(double cutoffHz) : a_(1.0 - std::exp(-2.0 * kPi * cutoffHz / kSampleRate)) {}
    double Next(double x) { return y_ += a_ * (x - y_); }

  private:
    double a_;
    double y_ = 0.0;
};

// A soft, muffled "tuk": dull noise with a short low body under it.
std::vector<double> Step() {
    const double length = 0.11;
    Noise noise;
    LowPass first(900.0), second(900.0), third(900.0);
    std::vector<double> out(Samples(length));
    for (int n = 0; n < static_cast<int>(out.size()); ++n) {
        const double t = TimeOf(n);
        const double body = std::sin(2 * kPi * (170.0 * t - 250.0 * t * t));
        const double dull = third.Next(second.Next(first.Next(noise.Next())));
        out[n] = Envelope(t, length, 0.004, 0.025, 0.03) * (4.0 * dull + 0.5 * body);
    }
    return out;
}

// A low, rounded thump whose pitch sinks like something heavy settling.
std::vector<double> Boulder() {
    const double length = 0.36;
    Noise noise;
    LowPass first(260.0), second(260.0);
    std::vector<double> out(Samples(length));
    double phase = 0.0;
    for (int n = 0; n < static_cast<int>(out.size()); ++n) {
        const double t = TimeOf(n);
        phase += 2 * kPi * (48.0 + 50.0 * std::exp(-t / 0.06)) / kSampleRate;
        const double rumble = second.Next(first.Next(noise.Next()));
        out[n] = Envelope(t, length, 0.008, 0.09, 0.08) * (std::sin(phase) + 3.0 * rumble);
    }
    return out;
}

// Struck bell-like notes, each from its start to the end of the sound: a sine with a little of its
// second and third harmonics, so it sounds round rather than piercing.
struct Bell {
    double start, frequency, weight, attack, decay, release;
};
struct Overtones {
    double second, third;
};

std::vector<double> Bells(double length, std::span<const Bell> notes, Overtones overtones) {
    std::vector<double> out(Samples(length));
    for (const Bell& note : notes) {
        const double noteLength = length - note.start;
        for (int n = Samples(note.start); n < static_cast<int>(out.size()); ++n) {
            const double t = TimeOf(n) - note.start;
            const double tone = std::sin(2 * kPi * note.frequency * t) +
                                overtones.second * std::sin(2 * kPi * 2.0 * note.frequency * t) +
                                overtones.third * std::sin(2 * kPi * 3.0 * note.frequency * t);
            out[n] +=
                note.weight * Envelope(t, noteLength, note.attack, note.decay, note.release) * tone;
        }
    }
    return out;
}

// A bright little two-note chime, a rising fifth, like a bell on a toy.
std::vector<double> Diamond() {
    constexpr Bell kNotes[] = {{0.0, 784.0, 1.0, 0.004, 0.11, 0.05},
                               {0.09, 1174.7, 1.0, 0.004, 0.11, 0.05}};
    return Bells(0.38, kNotes, {0.15, 0.0});
}

// A soft wooden "tok": two damped partials in the ratio of a small wooden bar.
std::vector<double> Letter() {
    const double length = 0.12;
    std::vector<double> out(Samples(length));
    for (int n = 0; n < static_cast<int>(out.size()); ++n) {
        const double t = TimeOf(n);
        const double low = std::sin(2 * kPi * 620.0 * t);
        const double high = 0.35 * std::exp(-t / 0.012) * std::sin(2 * kPi * 1710.0 * t);
        out[n] = Envelope(t, length, 0.002, 0.03, 0.03) * (low + high);
    }
    return out;
}

// A cheer for the end of a pack: a bright arpeggio running up an octave, then the whole chord
// ringing out together, like a little glockenspiel.
std::vector<double> Hooray() {
    constexpr double kC5 = 523.25, kE5 = 659.26, kG5 = 783.99, kC6 = 1046.5;
    constexpr Bell kNotes[] = {
        {0.00, kC5, 1.0, 0.005, 0.16, 0.12}, {0.11, kE5, 1.0, 0.005, 0.16, 0.12},
        {0.22, kG5, 1.0, 0.005, 0.16, 0.12}, {0.33, kC6, 1.0, 0.005, 0.20, 0.12},
        {0.50, kC5, 0.5, 0.005, 0.40, 0.12}, {0.50, kE5, 0.5, 0.005, 0.40, 0.12},
        {0.50, kG5, 0.5, 0.005, 0.40, 0.12}, {0.50, kC6, 0.7, 0.005, 0.40, 0.12},
    };
    return Bells(1.2, kNotes, {0.25, 0.06});
}

// The hint: two soft, low bells rising a fifth, slower than the diamond's, like an idea dawning.
std::vector<double> Hint() {
    constexpr Bell kNotes[] = {{0.0, 440.0, 1.0, 0.02, 0.22, 0.15},
                               {0.16, 659.26, 1.0, 0.02, 0.28, 0.15}};
    return Bells(0.62, kNotes, {0.12, 0.0});
}

// After a wrong spelling: three soft, round notes that step down and back up, like a friendly
// "hm-hm?", asking for another go. Slow attacks and no bright overtones keep it from sounding
// like a buzzer, and nothing in it falls away as the crush's "ah-oh" does.
std::vector<double> TryAgain() {
    constexpr double kD5 = 587.33, kB4 = 493.88;
    constexpr Bell kNotes[] = {{0.00, kD5, 1.0, 0.025, 0.16, 0.10},
                               {0.17, kB4, 1.0, 0.025, 0.16, 0.10},
                               {0.34, kD5, 0.9, 0.025, 0.22, 0.15}};
    return Bells(0.78, kNotes, {0.08, 0.0});
}

struct Formant {
    double frequency, bandwidth, gain;
};
using Vowel = std::array<Formant, 3>;
constexpr Vowel kAh = {{{750.0, 90.0, 1.0}, {1150.0, 110.0, 0.5}, {2600.0, 160.0, 0.12}}};
constexpr Vowel kOh = {{{480.0, 80.0, 1.0}, {850.0, 100.0, 0.45}, {2500.0, 160.0, 0.08}}};

double VowelGain(const Vowel& vowel, double frequency) {
    double gain = 0.0;
    for (const Formant& f : vowel) {
        const double detune = (frequency - f.frequency) / (0.5 * f.bandwidth);
        gain += f.gain / std::sqrt(1.0 + detune * detune);
    }
    return gain;
}

// One sung syllable: harmonics of a gliding voice, each weighted by the vowel's resonances.
void Syllable(std::vector<double>& out, double start, double length, double fromHz, double toHz,
              const Vowel& vowel) {
    // Partials fade out towards the ceiling: one that sprang in or out at full strength as the
    // pitch glides would be heard as a click.
    constexpr double kFadeFrom = 2600.0;
    constexpr double kHighestPartial = 3200.0;
    double phase = 0.0;
    const int first = Samples(start);
    const int count = Samples(length);
    for (int n = 0; n < count; ++n) {
        const double t = TimeOf(n);
        const double glide = fromHz + (toHz - fromHz) * t / length;
        const double f0 = glide * (1.0 + 0.012 * std::sin(2 * kPi * 5.5 * t));
        phase += 2 * kPi * f0 / kSampleRate;
        double voice = 0.0;
        for (int k = 1; k * f0 < kHighestPartial; ++k) {
            const double partial = k * f0;
            const double fade = partial < kFadeFrom
                                    ? 1.0
                                    : 0.5 + 0.5 * std::cos(kPi * (partial - kFadeFrom) /
                                                           (kHighestPartial - kFadeFrom));
            voice += fade * VowelGain(vowel, partial) / k * std::sin(k * phase);
        }
        double gain = 1.0;
        if (t < 0.04) gain = 0.5 - 0.5 * std::cos(kPi * t / 0.04);
        if (length - t < 0.12) gain *= 0.5 - 0.5 * std::cos(kPi * (length - t) / 0.12);
        out[first + n] += gain * voice;
    }
}

// A gentle, sad-but-friendly "ah-oh", falling a third, for when the man is crushed.
std::vector<double> Ah() {
    std::vector<double> out(Samples(0.74));
    Syllable(out, 0.0, 0.3, 392.0, 370.0, kAh);
    Syllable(out, 0.32, 0.42, 311.0, 262.0, kOh);
    return out;
}

double LoudestWindowRms(const std::vector<double>& samples) {
    const std::size_t window = static_cast<std::size_t>(Samples(kLoudestWindowSeconds));
    double loudest = 0.0;
    double sum = 0.0;
    for (std::size_t n = 0; n < samples.size(); ++n) {
        sum += samples[n] * samples[n];
        if (n >= window) sum -= samples[n - window] * samples[n - window];
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(loudest / static_cast<double>(std::min(window, samples.size())));
}

CueSound Leveled(std::string fileName, std::vector<double> samples) {
    const double scale = kTargetRms / LoudestWindowRms(samples);
    for (double& sample : samples) sample *= scale;
    return {std::move(fileName), std::move(samples)};
}

}  // namespace

std::vector<CueSound> AllCues() {
    return {
        Leveled(content::CueFileName(rules::Cue::Step), Step()),
        Leveled(content::CueFileName(rules::Cue::Boulder), Boulder()),
        Leveled(content::CueFileName(rules::Cue::Diamond), Diamond()),
        Leveled(content::CueFileName(rules::Cue::Crush), Ah()),
        Leveled(content::CueFileName(rules::Cue::Letter), Letter()),
        Leveled(content::kFanfareFileName, Hooray()),
        Leveled(content::kHintChimeFileName, Hint()),
        Leveled(content::kTryAgainFileName, TryAgain()),
    };
}

}  // namespace soundgen
