// The naming rule of recordings, in one place for the game, the editor and packs.
#include "level/recording.h"

#include <system_error>

namespace level {

namespace {

constexpr const char* kRecordingExtensions[] = {".wav", ".ogg"};

}  // namespace

std::vector<std::filesystem::path> RecordingPaths(const std::filesystem::path& levelPath) {
    std::vector<std::filesystem::path> paths;
    for (const char* extension : kRecordingExtensions) {
        paths.push_back(std::filesystem::path(levelPath).replace_extension(extension));
    }
    return paths;
}

std::optional<std::filesystem::path> FindRecording(const std::filesystem::path& levelPath) {
    for (const std::filesystem::path& path : RecordingPaths(levelPath)) {
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

std::filesystem::path NewRecordingPath(const std::filesystem::path& levelPath) {
    return RecordingPaths(levelPath).front();
}

}  // namespace level
