// Reading sound files through libsndfile.
#include "common/sound_file.h"

#include <dlfcn.h>
#include <sndfile.h>

#include <algorithm>

#include "common/symbol_binder.h"

namespace common {

namespace {

// The library reads WAV in every flavour and Ogg Vorbis, and brings its codecs with it: opened
// only when a recording is read, so that neither program pays for it at start-up.
struct SndFile {
    // Each pointer is typed from libsndfile's own declaration, so a mismatch with sndfile.h does
    // not compile. Library fills them from the loaded library.
    decltype(&sf_open) Open;
    decltype(&sf_readf_short) ReadFrames;
    decltype(&sf_close) Close;
    decltype(&sf_strerror) Error;
};

// The library is opened and bound once, on the first call, through a function-local static set
// from a lambda. Every later call gets the same pointer, or the same null with the same reason.
// error is always overwritten with that reason, so it becomes empty when the library is usable.
const SndFile* Library(std::string& error) {
    static std::string why;
    static const SndFile* library = []() -> const SndFile* {
        constexpr const char* kLibrary = "libsndfile.so.1";
        // RTLD_NOW resolves every symbol at once, so a broken library fails here rather than
        // during a read. RTLD_LOCAL keeps its symbols out of the global namespace.
        void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            why = OpenError(kLibrary);
            return nullptr;
        }
        // Static, so the returned pointer stays valid for the rest of the program; the handle is
        // never closed.
        static SndFile api;
        SymbolBinder symbols;
        symbols.Bind(handle, api.Open, "sf_open");
        symbols.Bind(handle, api.ReadFrames, "sf_readf_short");
        symbols.Bind(handle, api.Close, "sf_close");
        symbols.Bind(handle, api.Error, "sf_strerror");
        // A single missing function makes the whole library unusable. why then holds that
        // function's name, as SymbolBinder recorded it.
        if (!symbols.complete()) {
            why = symbols.missing();
            return nullptr;
        }
        return &api;
    }();
    error = why;
    return library;
}

}  // namespace

MonoSound ReadSoundFile(const std::filesystem::path& path, std::string& error) {
    const SndFile* library = Library(error);
    if (library == nullptr) return {};
    SF_INFO info{};
    // sf_open fills info with the channel count, sample rate and frame count that the code below
    // relies on.
    SNDFILE* file = library->Open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        // Given a null handle, sf_strerror reports why the last open failed.
        error = library->Error(nullptr);
        return {};
    }
    MonoSound sound;
    // A file claiming no channels or no rate is never read, so it ends with no samples and the "no
    // sound in it" error.
    if (info.channels > 0 && info.samplerate > 0) {
        // Frames are capped at kLongestRecordingSeconds: at 44100 a second that is 441000 frames,
        // however long the file is. The cast to sf_count_t comes first so the product is computed
        // in that type.
        const sf_count_t longest = sf_count_t{kLongestRecordingSeconds} * info.samplerate;
        std::vector<std::int16_t> frames(
            static_cast<std::size_t>(std::min(info.frames, longest) * info.channels));
        // sf_readf_short counts frames, each holding one sample per channel, so the buffer length
        // is divided by the channel count. read may come back smaller than asked.
        const sf_count_t read = library->ReadFrames(
            file, frames.data(), static_cast<sf_count_t>(frames.size()) / info.channels);
        sound.rate = info.samplerate;
        for (sf_count_t f = 0; f < read; ++f) {
            int sum = 0;
            // Channels are averaged frame by frame: a left of 1000 and a right of -200 give 400.
            for (int c = 0; c < info.channels; ++c) sum += frames[f * info.channels + c];
            sound.samples.push_back(static_cast<std::int16_t>(sum / info.channels));
        }
    }
    library->Close(file);
    // An open that succeeds but yields nothing still sets error, so an empty samples vector always
    // comes with a reason.
    if (sound.samples.empty()) error = "no sound in it";
    return sound;
}

std::vector<std::int16_t> Resampled(const MonoSound& sound, int rate) {
    // The same rate, an unknown rate or no samples give the samples back unchanged.
    if (sound.rate == rate || sound.rate <= 0 || sound.samples.empty()) return sound.samples;
    // step is how far through the input each output sample advances. From 22050 to 44100 it is
    // 0.5, so 1000 samples become 2000.
    const double step = static_cast<double>(sound.rate) / rate;
    const auto count = static_cast<std::size_t>(static_cast<double>(sound.samples.size()) / step);
    std::vector<std::int16_t> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = static_cast<double>(i) * step;
        // Each output sample blends the two input samples around its position. At 2.25 it takes
        // 75% of sample 2 and 25% of sample 3. after is clamped to the last index, so the final
        // positions never read past the end.
        const auto before = static_cast<std::size_t>(at);
        const std::size_t after = std::min(before + 1, sound.samples.size() - 1);
        const double weight = at - static_cast<double>(before);
        out[i] = static_cast<std::int16_t>((1.0 - weight) * sound.samples[before] +
                                           weight * sound.samples[after]);
    }
    return out;
}

// Lays out the 44-byte header (RIFF chunk, 16-byte fmt chunk, data chunk header) followed by the
// samples.
std::string WavBytes(const MonoSound& sound) {
    // Every field is little-endian, whatever the machine.
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const auto dataSize = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sound.rate);
    bytes += "RIFF";
    // The RIFF size counts everything after its own eight bytes: the remaining 36 header bytes
    // plus the data.
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // one channel
    put(rate, 4);
    put(rate * 2, 4);  // bytes a second
    put(2, 2);         // bytes a frame
    put(16, 2);        // bits a sample
    bytes += "data";
    put(dataSize, 4);
    // Each sample's bits go out as two bytes, low byte first: -1 becomes FF FF.
    for (const std::int16_t sample : sound.samples) put(static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

}  // namespace common
