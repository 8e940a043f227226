// Scenario tables for the rules and the session: a small level, a few events in levelsim's words,
// and the board and state lines levelsim prints after them.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/rules/game_state.h"
#include "game/rules/settle.h"
#include "level/level.h"
#include "tests/support/level_writer.h"
#include "tools/levelsim/script.h"

namespace rules_test {

struct Outcome {
    std::vector<std::string> rows;  // all twelve board rows
    std::string state;  // the lines after the board: man, dead, manpic, caption, banner, cues
};

// Rows of level codes from the top; row characters are the codes, and '.' and every cell left out
// are no tile code, so those cells start Empty.
using Rows = std::vector<std::string>;

inline Rows PadRows(Rows rows) {
    for (std::string& row : rows) row.resize(20, '.');
    rows.resize(12, std::string(20, '.'));
    return rows;
}

inline level::Level LevelOf(const Rows& rows, const std::string& word) {
    level::Level level;
    const Rows padded = PadRows(rows);
    for (int c = 0; c < level::kCellCount; ++c) {
        level.codes[c] = static_cast<std::uint8_t>(padded[c / 20][c % 20]);
    }
    level.word = word;
    return level;
}

inline std::string State(int man, int dead, char manpic, const std::string& word,
                         const char* banner, const std::string& cues = "") {
    return "man: " + std::to_string(man) + "\ndead: " + std::to_string(dead) +
           "\nmanpic: " + manpic + "\ncaption: 本次目标单词：" + word + "\nbanner: " + banner +
           "\n" + cues;
}

inline Outcome Split(const std::string& report) {
    Outcome outcome;
    std::size_t at = 0;
    for (int r = 0; r < 12; ++r) {
        outcome.rows.push_back(report.substr(at, 20));
        at += 21;
    }
    outcome.state = report.substr(at);
    return outcome;
}

inline levelsim::Event Parse(const std::string& word) {
    auto event = levelsim::ParseEvent(word);
    if (!event) throw std::invalid_argument(word);
    return *event;
}

inline bool IsTick(const levelsim::Event& event) {
    return event.kind == levelsim::Event::Kind::Gravity ||
           event.kind == levelsim::Event::Kind::Letters;
}

// The rules alone: keys, releases, ticks and checks against the word on show, and "revive" for
// the man brought back to life. With `sleeping`, a tick is skipped whenever it would change
// nothing, as the window's sleeping timers skip it; the outcome must not tell the two apart.
struct RulesGame {
    RulesGame(const Rows& rows, const std::string& word) { state.LoadLevel(LevelOf(rows, word)); }

    void Send(const std::vector<std::string>& events, bool sleeping = false) {
        using Kind = levelsim::Event::Kind;
        for (const std::string& word : events) {
            if (word == "revive") {
                state.Revive();
                continue;
            }
            const levelsim::Event event = Parse(word);
            if (sleeping && IsTick(event) && !rules::TickWouldChange(state)) continue;
            switch (event.kind) {
                case Kind::Key: state.KeyPressed(event.key); break;
                case Kind::Release: state.KeyReleased(); break;
                case Kind::Gravity: state.GravityTick(); break;
                case Kind::Letters: state.LetterTick(); break;
                case Kind::Check: state.CheckSpelling(state.word()); break;
                default: throw std::invalid_argument(word + " is no event of the rules");
            }
        }
    }
    Outcome Result() const { return Split(levelsim::Report(state, cues)); }

    levelsim::CueLog cues;
    rules::GameState state{cues};
};

inline Outcome PlayRules(const Rows& rows, const std::string& word,
                         const std::vector<std::string>& events, bool sleeping = false) {
    RulesGame game(rows, word);
    game.Send(events, sleeping);
    return game.Result();
}

// The same through a session playing the level from its file, for what only the session does:
// choosing levels, taking moves back, hints.
inline Outcome PlaySession(const Rows& rows, const std::string& word,
                           const std::vector<std::string>& events, bool sleeping = false) {
    testing_support::TempDir dir;
    testing_support::WriteLevel(dir / "level.bdt", rows, word);
    levelsim::CueLog cues;
    session::Session session(cues, dir.path());
    session.Start(dir / "level.bdt");
    for (const std::string& word : events) {
        const levelsim::Event event = Parse(word);
        if (sleeping && IsTick(event) && !session.ticksWouldChange()) continue;
        if (auto line = levelsim::Apply(session, event)) cues.lines.push_back(*line);
    }
    return Split(levelsim::Report(session.state(), cues));
}

struct Scenario {
    const char* name;
    Rows level;
    std::string word;
    std::vector<std::string> events;
    Rows board;         // expected rows
    std::string state;  // expected lines after the board
};

using Player = Outcome (*)(const Rows&, const std::string&, const std::vector<std::string>&, bool);

inline void RunScenarios(Player play, const std::vector<Scenario>& scenarios) {
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        for (const bool sleeping : {false, true}) {
            SCOPED_TRACE(sleeping ? "timers sleeping at rest" : "timers always running");
            const Outcome outcome = play(s.level, s.word, s.events, sleeping);
            EXPECT_EQ(outcome.rows, PadRows(s.board));
            EXPECT_EQ(outcome.state, s.state);
        }
    }
}

}  // namespace rules_test
