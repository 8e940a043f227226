// Parsing and running levelsim's events.
#include "tools/levelsim/script.h"

#include <charconv>

#include "game/rules/board_text.h"

namespace levelsim {

std::optional<Event> ParseEvent(std::string_view word) {
    using Kind = Event::Kind;
    if (word == "right") return Event{Kind::Key, rules::kKeyRight, {}};
    if (word == "left") return Event{Kind::Key, rules::kKeyLeft, {}};
    if (word == "up") return Event{Kind::Key, rules::kKeyUp, {}};
    if (word == "down") return Event{Kind::Key, rules::kKeyDown, {}};
    if (word == "release") return Event{Kind::Release, 0, {}};
    if (word == "gravity") return Event{Kind::Gravity, 0, {}};
    if (word == "letters") return Event{Kind::Letters, 0, {}};
    if (word == "check") return Event{Kind::Check, 0, {}};
    if (word == "cancel") return Event{Kind::Choose, 0, {}};
    if (word.starts_with("open:")) return Event{Kind::Choose, 0, std::string(word.substr(5))};
    if (word.starts_with("key:")) {
        const std::string_view digits = word.substr(4);
        int code = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
            return std::nullopt;
        }
        return Event{Kind::Key, code, {}};
    }
    return std::nullopt;
}

void CueLog::PlayCue(rules::Cue cue, rules::CueMode mode) {
    static constexpr const char* kNames[] = {"step", "boulder", "diamond", "crush", "letter"};
    const char* modeName = mode == rules::CueMode::Sync ? "sync" : "async";
    lines.push_back(std::string("cue: ") + kNames[static_cast<int>(cue)] + " " + modeName);
}

void Apply(rules::GameState& state, ScriptedChooser& chooser, const Event& event) {
    using Kind = Event::Kind;
    switch (event.kind) {
        case Kind::Key: state.KeyPressed(event.keyCode); break;
        case Kind::Release: state.KeyReleased(0); break;
        case Kind::Gravity: state.GravityTick(); break;
        case Kind::Letters: state.LetterTick(); break;
        case Kind::Check: state.CheckSpelling(); break;
        case Kind::Choose:
            chooser.answer = event.path;
            state.ChooseLevel();
            break;
    }
}

std::string Report(const rules::GameState& state, const CueLog& cues) {
    static constexpr const char* kBanners[] = {"none", "right", "wrong"};
    std::string text = rules::BoardText(state);
    text += "man: " + std::to_string(state.manCell()) + "\n";
    text += std::string("dead: ") + (state.isDead() ? "1" : "0") + "\n";
    text += std::string("manpic: ") + rules::PictureChar(state.currentManPicture()) + "\n";
    text += "caption: " + state.caption() + "\n";
    text += std::string("banner: ") + kBanners[static_cast<int>(state.banner())] + "\n";
    for (const std::string& line : cues.lines) text += line + "\n";
    return text;
}

}  // namespace levelsim
