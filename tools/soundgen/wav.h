// Writing mono 16-bit PCM WAV files, the plainest form every sound player reads.
#pragma once

#include <filesystem>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 22050;

// Samples run from -1 to 1; anything beyond is clipped.
bool WriteWav(const std::filesystem::path& path, const std::vector<double>& samples);

}  // namespace soundgen
