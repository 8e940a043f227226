// Where a level's recording is looked for, and which one is found.
#include <gtest/gtest.h>

#include <fstream>

#include "level/recording.h"
#include "tests/support/level_writer.h"

namespace {

namespace fs = std::filesystem;

TEST(Recording, FoundBesideTheLevelUnderItsNameWavFirst) {
    testing_support::TempDir dir;
    const fs::path level = dir.path() / "03-sun.bdt";
    EXPECT_EQ(level::NewRecordingPath(level), dir.path() / "03-sun.wav");
    EXPECT_EQ(level::FindRecording(level), std::nullopt);
    // A folder of that name is no recording.
    fs::create_directory(dir.path() / "03-sun.wav");
    EXPECT_EQ(level::FindRecording(level), std::nullopt);
    std::ofstream(dir.path() / "03-sun.ogg") << "ogg";
    EXPECT_EQ(level::FindRecording(level), dir.path() / "03-sun.ogg");
    fs::remove(dir.path() / "03-sun.wav");
    std::ofstream(dir.path() / "03-sun.wav") << "wav";
    EXPECT_EQ(level::FindRecording(level), dir.path() / "03-sun.wav");
    // Another level's recording is not this one's.
    EXPECT_EQ(level::FindRecording(dir.path() / "03-sunny.bdt"), std::nullopt);
}

}  // namespace
