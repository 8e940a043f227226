// The event words levelsim understands, and a headless run of a level through them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/game_state.h"
#include "game/session/session.h"

namespace levelsim {

struct Event {
    enum class Kind { Key, Release, Gravity, Letters, Check, Choose, Undo, Hint };
    Kind kind;
    rules::Key key = rules::Key::Other;
    std::string path;  // for Choose: what the user picks; empty when the dialog is cancelled
};

// "right", "key:65", "open:levels/a.bdt", "cancel", "undo", "hint", ... Nothing for an unknown
// word.
std::optional<Event> ParseEvent(std::string_view word);

// Records every cue in the order played, in levelsim's output form; hint lines go among them.
class CueLog : public rules::CuePlayer {
  public:
    void PlayCue(rules::Cue cue, rules::CueMode mode) override;
    void Beep() override { lines.push_back("beep"); }
    std::vector<std::string> lines;
};

// Plays the event on the session, as the game window would. A hint's answer comes back as the
// line levelsim prints for it, to go among the cue lines.
std::optional<std::string> Apply(session::Session& session, const Event& event);

// Everything levelsim prints after the events: board, state lines and cues.
std::string Report(const rules::GameState& state, const CueLog& cues);

}  // namespace levelsim
