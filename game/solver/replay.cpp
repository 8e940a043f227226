// Playing moves on the rules at a child's pace and keeping every board on the way.
#include "game/solver/replay.h"

#include <optional>

#include "game/rules/settle.h"
#include "game/rules/ticks.h"
#include "game/solver/play.h"

namespace solver {

const std::chrono::milliseconds kTickFrame = rules::kLetterTick;

namespace {

std::uint8_t CodeOf(rules::Picture picture) {
    const std::optional<level::Tile> tile = rules::TileOf(picture);
    return static_cast<std::uint8_t>(tile ? level::CodeOf(*tile) : level::kEmptyCode);
}

Frame FrameOf(Frame::Cause cause, const rules::GameState& state) {
    Frame frame{cause, {}};
    for (int c = 1; c <= level::kCellCount; ++c) frame.codes[c - 1] = CodeOf(state.picture(c));
    return frame;
}

}  // namespace

std::vector<Frame> Replay(const level::Level& level, const std::vector<Move>& moves) {
    rules::SilentCues silence;
    rules::GameState state(silence);
    state.Restore(detail::Loaded(level));
    std::vector<Frame> frames;
    // Only ticks that change what is shown make a frame of their own.
    const auto keepChanges = [&frames](const rules::GameState& after) {
        Frame frame = FrameOf(Frame::Cause::Tick, after);
        if (frame.codes != frames.back().codes) frames.push_back(frame);
    };
    frames.push_back(FrameOf(Frame::Cause::Start, state));
    if (!rules::Settle(state, keepChanges)) return frames;
    for (const Move move : moves) {
        state.KeyPressed(detail::KeyOf(move));
        state.KeyReleased();
        frames.push_back(FrameOf(Frame::Cause::Key, state));
        if (state.isDead() || !rules::Settle(state, keepChanges)) break;
    }
    return frames;
}

}  // namespace solver
