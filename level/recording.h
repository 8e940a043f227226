// The teacher's own recording of a level's word: a sound file beside the level, named as it is.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace level {

// Where a recording of the level's word may lie, in order of preference: "03-sun.wav", then
// "03-sun.ogg", beside "03-sun.bdt". A level file and its recording travel together, so whatever
// copies, renames or packs a level takes these along.
std::vector<std::filesystem::path> RecordingPaths(const std::filesystem::path& levelPath);

// The recording that is there, the first of RecordingPaths that is a regular file.
std::optional<std::filesystem::path> FindRecording(const std::filesystem::path& levelPath);

// The name a recording made for the level is saved under: the first of RecordingPaths.
std::filesystem::path NewRecordingPath(const std::filesystem::path& levelPath);

}  // namespace level
