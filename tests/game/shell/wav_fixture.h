// Sounds the tests write and find again in what SDL's disk driver recorded of the device.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace shell_test {

// The device's rate as the game opens it; the disk driver records 16-bit stereo frames.
constexpr int kRate = 44100;

// A mono 16-bit WAV at kRate holding one constant sample value, easy to find again in the output.
// Lengths are kept to multiples of 4 frames: SDL's channel conversion drops an odd tail.
void WriteConstantWav(const QString& path, std::int16_t value, int frames);

// Stereo frames of the recorded output whose both channels hold value.
long CountFrames(const QByteArray& raw, std::int16_t value);
// Stereo frames of the recorded output whose both channels lie within [low, high].
long CountFramesBetween(const QByteArray& raw, std::int16_t low, std::int16_t high);

}  // namespace shell_test
