// levelsim LEVEL_FILE [EVENT...]: plays a level headless and prints the resulting game.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <variant>
#include <vector>

#include "level/level.h"
#include "tools/levelsim/script.h"

namespace {

// Parses every event word first, then reads the level, plays the events in order on a Session, and
// prints Report's text to standard output. An unknown event or an unreadable level ends the run
// with code 2 before anything is played. ProblemWords gives the phrase that follows the path in
// the read-problem message.
const char* ProblemWords(level::ReadProblem problem) {
    switch (problem) {
        case level::ReadProblem::CannotOpen: return "cannot be opened";
        case level::ReadProblem::NotAFile: return "is not a regular file";
        case level::ReadProblem::WrongSize: return "has the wrong size for a level";
        case level::ReadProblem::WordPastTheEnd: return "is cut short: its word runs past the end";
        case level::ReadProblem::ReadFailed: return "could not be read";
    }
    // Reached only for a value outside the listed enumerators.
    return "is not a level";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: levelsim LEVEL_FILE [right|left|up|down|key:N|release|gravity|letters|"
                     "check|open:PATH|cancel|undo|hint ...]\n";
        return 2;
    }
    std::vector<levelsim::Event> events;
    // All events are checked before the level is read, so one misspelt event stops the run with
    // nothing played.
    for (int i = 2; i < argc; ++i) {
        auto event = levelsim::ParseEvent(argv[i]);
        if (!event) {
            std::cerr << "levelsim: unknown event '" << argv[i] << "'\n";
            return 2;
        }
        events.push_back(*event);
    }

    const std::filesystem::path level = argv[1];
    // Events played on no level would report an empty board, and "check" would call it right.
    const std::variant<level::Level, level::ReadProblem> read = level::ReadLevel(level);
    if (const auto* problem = std::get_if<level::ReadProblem>(&read)) {
        std::cerr << "levelsim: " << level << " " << ProblemWords(*problem) << "\n";
        return 2;
    }
    levelsim::CueLog cues;
    // The session is handed the cue log and the level's folder, then started on the level before
    // any event is applied.
    session::Session session(cues, level.parent_path());
    session.Start(level);
    for (const levelsim::Event& event : events) {
        // A line that Apply returns, such as a hint, is appended to the cue lines, so the report
        // shows it among the cues in the order it happened.
        if (auto line = levelsim::Apply(session, event)) cues.lines.push_back(*line);
    }
    std::cout << levelsim::Report(session.state(), cues);
    return 0;
}
