// Runs a level through levelsim's events and splits the printed report into board and state lines.
#pragma once

#include <string>
#include <vector>

#include "tests/support/level_writer.h"
#include "tools/levelsim/script.h"

namespace rules_test {

struct Outcome {
    std::vector<std::string> rows;  // all twelve board rows
    std::string state;  // the lines after the board: man, dead, manpic, caption, banner, cues
};

inline std::vector<std::string> PadRows(std::vector<std::string> rows) {
    for (std::string& row : rows) row.resize(20, '.');
    rows.resize(12, std::string(20, '.'));
    return rows;
}

// With `sleeping`, a tick is skipped whenever the session says it would change nothing, as the
// window's sleeping timers skip it; the outcome must not tell the two apart.
inline Outcome Play(const std::vector<std::string>& rows, const std::string& word,
                    const std::vector<std::string>& events, bool sleeping = false) {
    testing_support::TempDir dir;
    testing_support::WriteLevel(dir / "level.bdt", rows, word);
    levelsim::CueLog cues;
    session::Session session(cues, dir.path());
    session.Start(dir / "level.bdt");
    for (const std::string& word : events) {
        auto event = levelsim::ParseEvent(word);
        if (!event) throw std::invalid_argument(word);
        const bool tick = event->kind == levelsim::Event::Kind::Gravity ||
                          event->kind == levelsim::Event::Kind::Letters;
        if (sleeping && tick && !session.ticksWouldChange()) continue;
        if (auto line = levelsim::Apply(session, *event)) cues.lines.push_back(*line);
    }
    const std::string report = levelsim::Report(session.state(), cues);
    Outcome outcome;
    std::size_t at = 0;
    for (int r = 0; r < 12; ++r) {
        outcome.rows.push_back(report.substr(at, 20));
        at += 21;
    }
    outcome.state = report.substr(at);
    return outcome;
}

}  // namespace rules_test
