// Sound files of the teacher's recordings of words, read for either program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace common {

// Mono 16-bit samples.
struct MonoSound {
    int rate = 0;  // samples a second
    std::vector<std::int16_t> samples;
};

// Longer than any word is said: a longer file is read this far only.
inline constexpr int kLongestRecordingSeconds = 10;

// Reads a WAV or Ogg Vorbis file (through libsndfile, opened at run time), its channels mixed
// into one. Empty, with the reason in error, when it cannot be read.
MonoSound ReadSoundFile(const std::filesystem::path& path, std::string& error);

// The sound as a WAV file's bytes: 16-bit mono PCM at its rate, as the teacher's recordings are
// saved.
std::string WavBytes(const MonoSound& sound);

// The same sound at another rate, by linear interpolation: enough for speech.
std::vector<std::int16_t> Resampled(const MonoSound& sound, int rate);

}  // namespace common
