// levelsim LEVEL_FILE [EVENT...]: plays a level headless and prints the resulting game.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <vector>

#include "tools/levelsim/script.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: levelsim LEVEL_FILE [right|left|up|down|key:N|release|gravity|letters|"
                     "check|open:PATH|cancel|undo|hint ...]\n";
        return 2;
    }
    std::vector<levelsim::Event> events;
    for (int i = 2; i < argc; ++i) {
        auto event = levelsim::ParseEvent(argv[i]);
        if (!event) {
            std::cerr << "levelsim: unknown event '" << argv[i] << "'\n";
            return 2;
        }
        events.push_back(*event);
    }

    levelsim::CueLog cues;
    const std::filesystem::path level = argv[1];
    session::Session session(cues, level.parent_path());
    session.Start(level);
    for (const levelsim::Event& event : events) {
        if (auto line = levelsim::Apply(session, event)) cues.lines.push_back(*line);
    }
    std::cout << levelsim::Report(session.state(), cues);
    return 0;
}
