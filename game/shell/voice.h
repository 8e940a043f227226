// An English speaking voice that renders a level's word, said and then spelled, into samples.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace shell {

// What is read out for a level's word: the word itself, and the letters to spell after it.
struct Reading {
    std::string word;     // lower case; empty when the word holds anything but letters
    std::string letters;  // lower case, one per letter of the word; non-letters left out
};

// A word of letters only is said and spelled; any other is only spelled, its letters only;
// one without letters gives an empty reading, which says nothing.
Reading ReadingOf(const std::string& word);

// Mono 16-bit samples.
struct Pcm {
    int rate = 0;
    std::vector<std::int16_t> samples;
};

// The synthesizer keeps one state for the whole process, so there is one Voice, shared by every
// thread; it renders one utterance at a time and a second caller waits for the first.
class Voice {
  public:
    static Voice& Shared();

    // Opens the library and the English voice; false, with the reason in error, when either is
    // missing. Later calls give the first call's answer.
    bool Open(std::string& error);

    // Renders one utterance, handing each buffer of samples to sink as it is made; sink returns
    // false to abandon the rest. An utterance is a word, or one letter when spelled. False when
    // the voice is not open or the synthesizer failed.
    using Sink = std::function<bool(const std::int16_t* samples, int count)>;
    bool Say(const std::string& word, bool spelled, const Sink& sink);

    // Samples a second; 0 until opened.
    int rate() const { return rate_; }

  private:
    Voice();
    ~Voice();

    struct Api;
    std::mutex mutex_;
    std::unique_ptr<Api> api_;
    bool tried_ = false;
    std::string error_;
    std::atomic<int> rate_{0};
};

// The whole reading in one buffer: the word at a child's pace, a pause, then each letter with a
// shorter pause between, so that each is heard as one utterance. Checks cancelled between
// buffers; empty when cancelled, when the voice failed, or when there is nothing to read.
Pcm Recite(Voice& voice, const Reading& reading, const std::function<bool()>& cancelled);

}  // namespace shell
