// libFuzzer target: any level bytes followed by any events must neither crash nor leave the board.
//
// Input layout: byte 0 times 3 is the length of the level file; the bytes after it are the file,
// and every remaining byte is one event.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/rules/game_state.h"
#include "tools/levelsim/script.h"

namespace {

const std::string& LevelPath() {
    // The process id in the name keeps parallel fuzzing processes from sharing one file; the path
    // is built once.
    static const std::string path = "/tmp/plinkard-fuzz-" + std::to_string(getpid()) + ".bdt";
    return path;
}

levelsim::Event EventFor(std::uint8_t byte) {
    using Kind = levelsim::Event::Kind;
    // The byte modulo 13 picks one of thirteen events. Case 9 loads the fuzzed level again, case
    // 10 passes an empty path, and the default, reached only by 12, passes a path that does not
    // exist.
    switch (byte % 13) {
        case 0: return {Kind::Key, rules::Key::Left, {}};
        case 1: return {Kind::Key, rules::Key::Up, {}};
        case 2: return {Kind::Key, rules::Key::Right, {}};
        case 3: return {Kind::Key, rules::Key::Down, {}};
        case 4: return {Kind::Key, rules::Key::Other, {}};
        case 5: return {Kind::Release, rules::Key::Other, {}};
        case 6: return {Kind::Gravity, rules::Key::Other, {}};
        case 7: return {Kind::Letters, rules::Key::Other, {}};
        case 8: return {Kind::Check, rules::Key::Other, {}};
        case 9: return {Kind::Choose, rules::Key::Other, LevelPath()};
        case 10: return {Kind::Choose, rules::Key::Other, {}};
        case 11: return {Kind::Undo, rules::Key::Other, {}};
        default: return {Kind::Choose, rules::Key::Other, "/nonexistent/level.bdt"};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Empty input is skipped because the level length is read from data[0].
    if (size == 0) return 0;
    // With data[0] = 2 and size 10, the level is 6 bytes and bytes 7 to 9 give three events. With
    // data[0] = 5, 15 is capped at 9, so no events remain.
    const std::size_t levelSize = std::min<std::size_t>(data[0] * 3u, size - 1);
    {
        // The inner scope closes the stream, flushing the level before the session reads it.
        std::ofstream file(LevelPath(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data + 1),
                   static_cast<std::streamsize>(levelSize));
    }
    levelsim::CueLog cues;
    session::Session session(cues, std::filesystem::path(LevelPath()).parent_path());
    session.Start(LevelPath());
    const rules::GameState& state = session.state();
    for (std::size_t i = 1 + levelSize; i < size; ++i) {
        levelsim::Apply(session, EventFor(data[i]));
        // After every event the man's cell must lie in 0..240 and every slot's picture below
        // kPictureCount; abort makes libFuzzer record the input as a crash.
        if (state.manCell() < 0 || state.manCell() > 240) std::abort();
        for (int slot = 0; slot <= 240; ++slot) {
            if (static_cast<int>(state.picture(slot)) >= rules::kPictureCount) std::abort();
        }
    }
    levelsim::Report(state, cues);
    return 0;
}
