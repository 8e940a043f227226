// An English speaking voice that renders a level's word, said, spelled and said again, into
// samples.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/sound_file.h"

namespace shell {

// Mono 16-bit samples.
using Pcm = common::MonoSound;

// What is read out for a level's word: the word itself, and the letters to spell after it.
struct Reading {
    std::string word;     // lower case; empty when the word holds anything but letters
    std::string letters;  // lower case, one per letter of the word; non-letters left out
    Pcm recording;        // the teacher's own word, said in place of the synthesizer's
};

// A word of letters only is said and spelled; any other is only spelled, its letters only;
// one without letters gives an empty reading, which says nothing.
Reading ReadingOf(const std::string& word);

// A synthesizer with its English voice. Each keeps one state for the whole process, so there is
// one of each, shared by every thread; it renders one utterance at a time and a second caller
// waits for the first.
class Voice {
  public:
    virtual ~Voice() = default;

    // Opens the library and the English voice; false, with the reason in error, when either is
    // missing. Later calls give the first call's answer.
    virtual bool Open(std::string& error) = 0;

    // Renders one utterance, at a child's pace, slower than the synthesizer's own, handing each
    // buffer of samples to sink as it is made; sink returns false to abandon the rest. An
    // utterance is a word, or one letter when spelled. False when the voice is not open or the
    // synthesizer failed.
    using Sink = std::function<bool(const std::int16_t* samples, int count)>;
    virtual bool Say(const std::string& word, bool spelled, const Sink& sink) = 0;

    // Samples a second; 0 until opened.
    virtual int rate() const = 0;
};

// The whole reading in one buffer: the word, a pause, each letter with a shorter pause between, so
// that each is heard as one utterance, and after a pause the word again. The word is the
// recording when there is one, at the voice's rate. Every utterance is brought to one loudness.
// Checks cancelled between buffers; empty when cancelled, when the voice failed, or when there
// is nothing to read.
Pcm Recite(Voice& voice, const Reading& reading, const std::function<bool()>& cancelled);

}  // namespace shell
