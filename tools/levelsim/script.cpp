// Parsing and running levelsim's events.
#include "tools/levelsim/script.h"

#include <charconv>

#include "game/rules/board_text.h"
#include "game/session/caption.h"

namespace levelsim {

namespace {

// "key:N" names a key by the desktop's virtual-key number, as the level scripts were written.
rules::Key KeyForVirtualCode(int code) {
    // Turns event words into Event values, applies each one to a Session, records cues as text
    // lines and formats the final report. ParseEvent only parses. Apply maps each kind to one
    // Session call and returns a line only for a hint. CueLog collects lines that Report appends
    // after the board and status lines. Here, virtual-key codes 37 to 40 become the four arrows,
    // and any other code becomes Key::Other.
    switch (code) {
        case 37: return rules::Key::Left;
        case 38: return rules::Key::Up;
        case 39: return rules::Key::Right;
        case 40: return rules::Key::Down;
        default: return rules::Key::Other;
    }
}

}  // namespace

std::optional<Event> ParseEvent(std::string_view word) {
    using Kind = Event::Kind;
    using rules::Key;
    if (word == "right") return Event{Kind::Key, Key::Right, {}};
    if (word == "left") return Event{Kind::Key, Key::Left, {}};
    if (word == "up") return Event{Kind::Key, Key::Up, {}};
    if (word == "down") return Event{Kind::Key, Key::Down, {}};
    if (word == "release") return Event{Kind::Release, Key::Other, {}};
    if (word == "gravity") return Event{Kind::Gravity, Key::Other, {}};
    if (word == "letters") return Event{Kind::Letters, Key::Other, {}};
    if (word == "check") return Event{Kind::Check, Key::Other, {}};
    // "cancel" is a Choose with no path, and Apply turns an empty path into no path, so "open:"
    // with nothing after it also cancels.
    if (word == "cancel") return Event{Kind::Choose, Key::Other, {}};
    if (word == "undo") return Event{Kind::Undo, Key::Other, {}};
    if (word == "hint") return Event{Kind::Hint, Key::Other, {}};
    if (word.starts_with("open:")) {
        return Event{Kind::Choose, Key::Other, std::string(word.substr(5))};
    }
    if (word.starts_with("key:")) {
        const std::string_view digits = word.substr(4);
        int code = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), code);
        // "key:" alone, "key:3x" and out-of-range numbers are rejected. A sign, as in "key:-1",
        // parses and gives Key::Other.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
            return std::nullopt;
        }
        return Event{Kind::Key, KeyForVirtualCode(code), {}};
    }
    return std::nullopt;
}

void CueLog::PlayCue(rules::Cue cue, rules::CueMode mode) {
    const char* modeName = mode == rules::CueMode::Sync ? "sync" : "async";
    // Each cue becomes one line, such as "cue: NAME sync", in the order the cues were played.
    lines.push_back(std::string("cue: ") + rules::CueName(cue) + " " + modeName);
}

std::optional<std::string> Apply(session::Session& session, const Event& event) {
    using Kind = Event::Kind;
    switch (event.kind) {
        case Kind::Key: session.KeyPressed(event.key); break;
        case Kind::Release: session.KeyReleased(); break;
        case Kind::Gravity: session.GravityTick(); break;
        case Kind::Letters: session.LetterTick(); break;
        case Kind::Check: session.CheckSpelling(); break;
        case Kind::Choose:
            session.Choose(event.path.empty() ? std::nullopt
                                              : std::optional<std::filesystem::path>(event.path));
            break;
        case Kind::Undo: session.Undo(); break;
        case Kind::Hint: {
            const solver::Hint hint = session.HintNow();
            // An undo hint also reports how many steps to undo.
            if (hint != solver::Hint::Undo) return "hint: " + solver::HintName(hint);
            return "hint: undo " + std::to_string(session.hintUndoSteps());
        }
    }
    return std::nullopt;
}

std::string Report(const rules::GameState& state, const CueLog& cues) {
    // Indexed by the Banner's underlying value, so this order must follow the order of the
    // enumerators.
    static constexpr const char* kBanners[] = {"none", "right", "wrong"};
    std::string text = rules::BoardText(state);
    text += "man: " + std::to_string(state.manCell()) + "\n";
    text += std::string("dead: ") + (state.isDead() ? "1" : "0") + "\n";
    text += std::string("manpic: ") + rules::PictureChar(state.currentManPicture()) + "\n";
    text += "caption: " + session::Caption(state.word()) + "\n";
    text += std::string("banner: ") + kBanners[static_cast<int>(state.banner())] + "\n";
    for (const std::string& line : cues.lines) text += line + "\n";
    return text;
}

}  // namespace levelsim
