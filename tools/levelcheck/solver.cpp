// The position search behind levelcheck.
#include "tools/levelcheck/solver.h"

#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_map>

#include "game/rules/headless.h"

namespace levelcheck {

namespace {

// Runs a breadth-first search over settled positions. Settle lets the board come to rest after
// each move, and KeyOf turns a position into a map key so that repeated positions are dropped. A
// vector of nodes records, for each position, its parent and the key that led there, and KeysTo
// rebuilds the winning sequence from it. Positions are queued in the same order their nodes are
// appended, so the index-th position taken from the queue is nodes[index]. kKeys fixes the order
// in which the four moves are tried, and so which of several equally short wins is found.
constexpr rules::Key kKeys[] = {rules::Key::Left, rules::Key::Up, rules::Key::Right,
                                rules::Key::Down};

// Every settled position has the man standing in the Normal picture, so the board alone tells
// positions apart.
std::string KeyOf(const rules::GameState::Snapshot& snapshot) {
    return {reinterpret_cast<const char*>(snapshot.board.data()), snapshot.board.size()};
}

bool Spelled(rules::GameState& state) {
    state.CheckSpelling();
    return state.banner() == rules::Banner::Right;
}

struct Node {
    int parent;
    rules::Key key;
};

std::vector<rules::Key> KeysTo(const std::vector<Node>& nodes, int index) {
    std::vector<rules::Key> keys;
    // Follows parent links from the winning node to the root, whose parent is -1, then reverses
    // them: a chain root→A(up)→B(left) gives up, left.
    for (; nodes[index].parent >= 0; index = nodes[index].parent) keys.push_back(nodes[index].key);
    std::reverse(keys.begin(), keys.end());
    return keys;
}

}  // namespace

bool Settle(rules::GameState& state) {
    // Gravity and letters only ever move tiles downwards, so this ends; the cap guards our rules.
    constexpr int kMaxCycles = 10 * level::kCellCount;
    // One cycle matches 200 ms of waiting: two letter ticks around one gravity tick. If the cap
    // runs out, the board is still reported as settled.
    for (int cycle = 0; cycle < kMaxCycles; ++cycle) {
        const rules::GameState::Snapshot before = state.snapshot();
        state.LetterTick();
        state.GravityTick();
        state.LetterTick();
        if (state.isDead()) return false;
        if (state.snapshot() == before) return true;
    }
    return true;
}

SearchResult FindWin(const std::filesystem::path& levelPath, std::size_t maxPositions) {
    rules::SilentCues silence;
    rules::GameState state(silence);
    SearchResult result;
    if (state.Start(levelPath)) {
        result.outcome = SearchResult::Outcome::NoLevel;
        return result;
    }
    if (!Settle(state)) {
        result.outcome = SearchResult::Outcome::CrushedAtStart;
        return result;
    }

    // Node 0 is the starting position; its parent -1 ends the walk in KeysTo, and its key is never
    // read.
    std::vector<Node> nodes{{-1, rules::Key::Other}};
    std::deque<rules::GameState::Snapshot> queue{state.snapshot()};
    std::unordered_map<std::string, int> seen{{KeyOf(queue.front()), 0}};
    result.positions = 1;
    if (Spelled(state)) {
        result.outcome = SearchResult::Outcome::Won;
        return result;
    }
    for (int index = 0; !queue.empty(); ++index) {
        const rules::GameState::Snapshot from = queue.front();
        queue.pop_front();
        for (rules::Key key : kKeys) {
            state.Restore(from);
            state.KeyPressed(key);
            state.KeyReleased();
            if (!Settle(state)) continue;
            // The snapshot is taken before Spelled runs CheckSpelling, so whatever that call
            // changes in the state is not carried into the queued position.
            const rules::GameState::Snapshot to = state.snapshot();
            // A board already reached is dropped. Because the search is breadth-first, its first
            // arrival came by a sequence no longer than this one.
            if (!seen.emplace(KeyOf(to), static_cast<int>(nodes.size())).second) continue;
            nodes.push_back({index, key});
            if (Spelled(state)) {
                result.outcome = SearchResult::Outcome::Won;
                result.keys = KeysTo(nodes, static_cast<int>(nodes.size()) - 1);
                result.positions = nodes.size();
                return result;
            }
            // The start counts as a position. With a bound of 5, the search stops as the fifth
            // node is added, before that node is queued.
            if (nodes.size() >= maxPositions) {
                result.outcome = SearchResult::Outcome::BoundReached;
                result.positions = nodes.size();
                return result;
            }
            queue.push_back(to);
        }
    }
    result.outcome = SearchResult::Outcome::NoWin;
    result.positions = nodes.size();
    return result;
}

std::string KeyName(rules::Key key) {
    switch (key) {
        case rules::Key::Left: return "left";
        case rules::Key::Up: return "up";
        case rules::Key::Right: return "right";
        case rules::Key::Down: return "down";
        case rules::Key::Other: break;
    }
    return "other";
}

}  // namespace levelcheck
