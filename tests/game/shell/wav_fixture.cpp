// Writing the tests' WAV files and counting their frames in the recorded output.
#include "tests/game/shell/wav_fixture.h"

#include <QFile>

namespace shell_test {

// Builds the canonical 44-byte header and the samples in memory, then writes them at once; sizes
// assume 2 bytes per mono frame, so 1000 frames give a data size of 2000 and a RIFF size of 2036.
void WriteConstantWav(const QString& path, std::int16_t value, int frames) {
    QByteArray data;
    auto put32 = [&](std::uint32_t v) { data.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](std::uint16_t v) { data.append(reinterpret_cast<const char*>(&v), 2); };
    data.append("RIFF");
    put32(36 + frames * 2);
    data.append("WAVEfmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    // Byte rate, then the block alignment of 2 bytes and 16 bits per sample.
    put32(kRate * 2);
    put16(2);
    put16(16);
    data.append("data");
    put32(frames * 2);
    for (int i = 0; i < frames; ++i) put16(static_cast<std::uint16_t>(value));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(data);
}

long CountFrames(const QByteArray& raw, std::int16_t value) {
    return CountFramesBetween(raw, value, value);
}

// Reads the bytes as interleaved left and right 16-bit samples; only raw.size() / 4 whole frames
// are looked at, so a trailing partial frame is ignored.
long CountFramesBetween(const QByteArray& raw, std::int16_t low, std::int16_t high) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(raw.constData());
    long count = 0;
    for (long i = 0; i < raw.size() / 4; ++i) {
        if (samples[2 * i] >= low && samples[2 * i] <= high && samples[2 * i + 1] >= low &&
            samples[2 * i + 1] <= high) {
            ++count;
        }
    }
    return count;
}

}  // namespace shell_test
