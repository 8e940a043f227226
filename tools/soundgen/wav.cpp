// RIFF/WAVE output with every field written little-endian, whatever the host's byte order.
#include "tools/soundgen/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace soundgen {

namespace {

// Appends the low byte first, then the high byte, so 0x1234 becomes 0x34, 0x12 on any host.
void Put16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const std::vector<double>& samples) {
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBitsPerSample = 16;
    constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
    // Two bytes per mono 16-bit sample: 22050 samples give 44100 data bytes.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);

    std::string out = "RIFF";
    // Counts all bytes after this field: "WAVE" (4), the fmt chunk (24) and the data header (8)
    // make 36, plus the samples.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // integer PCM
    Put16(out, kChannels);
    Put32(out, kSampleRate);
    // Byte rate: 22050 × 2 = 44100 per second.
    Put32(out, kSampleRate * kBlockAlign);
    Put16(out, kBlockAlign);
    Put16(out, kBitsPerSample);
    out += "data";
    Put32(out, dataBytes);
    for (double sample : samples) {
        // Clamping first keeps the product within ±32767, so -1 maps to -32767; casting through
        // int16 keeps the negative value's two's-complement bits.
        const double scaled = std::round(std::clamp(sample, -1.0, 1.0) * 32767.0);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(scaled)));
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // False if the file could not be opened or written.
    return static_cast<bool>(file);
}

}  // namespace soundgen
