// A hint is the first move of a win, from the remembered way when the child is still on it.
#include "game/solver/hint.h"

#include <algorithm>
#include <cstring>

#include "game/solver/from_position.h"
#include "game/solver/play.h"

namespace solver {

namespace {

Hint HintOf(Move move) {
    switch (move) {
        case Move::Left: return Hint::Left;
        case Move::Up: return Hint::Up;
        case Move::Right: return Hint::Right;
        case Move::Down: return Hint::Down;
    }
    return Hint::Unknown;
}

}  // namespace

std::string HintName(Hint hint) {
    switch (hint) {
        case Hint::Left: return "left";
        case Hint::Up: return "up";
        case Hint::Right: return "right";
        case Hint::Down: return "down";
        case Hint::Check: return "check";
        case Hint::Undo: return "undo";
        case Hint::None: return "none";
        case Hint::Unknown: return "unknown";
    }
    return "";
}

Hint Hinter::Next(const rules::GameState::Snapshot& position, const std::string& word,
                  const std::atomic<bool>* cancel) {
    std::size_t spent = 0;
    return Search(position, word, maxPositions_, cancel, spent);
}

HintAnswer Hinter::Next(const rules::GameState::Snapshot& position,
                        const std::vector<rules::GameState::Snapshot>& history,
                        const std::string& word, const std::atomic<bool>* cancel) {
    // With nothing to take back, the whole budget from here, else a quarter. A muddle a child made
    // stays made, so the positions before it all lead to a win and those after none: the search
    // looks 1, 2, 4... moves back a little way each, the level's start last with all that is left,
    // then halves the gap to the nearest win it found.
    std::size_t spent = 0;
    const Hint here =
        Search(position, word, history.empty() ? maxPositions_ : maxPositions_ / 4, cancel, spent);
    if (here != Hint::None && here != Hint::Unknown) return {here};
    const auto winsFrom = [&](std::size_t back) {
        if (spent >= maxPositions_ || (cancel != nullptr && cancel->load())) return false;
        const std::size_t left = maxPositions_ - spent;
        const std::size_t budget =
            back == history.size() ? left : std::min(left, maxPositions_ / 48);
        const Hint hint = Search(history[history.size() - back], word, budget, cancel, spent);
        return hint != Hint::None && hint != Hint::Unknown;
    };
    std::size_t noWin = 0;  // moves back, here when 0, where no win was found
    std::size_t win = 0;    // moves back to the nearest position a win was found from
    for (std::size_t back = 1; back <= history.size() && win == 0; back *= 2) {
        if (back * 2 > history.size()) back = history.size();
        if (winsFrom(back)) {
            win = back;
        } else {
            noWin = back;
        }
    }
    if (win == 0) return {here};
    while (win - noWin > 1 && spent < maxPositions_) {
        const std::size_t middle = noWin + (win - noWin) / 2;
        (winsFrom(middle) ? win : noWin) = middle;
    }
    return {Hint::Undo, win};
}

Hint Hinter::Search(const rules::GameState::Snapshot& position, const std::string& word,
                    std::size_t maxPositions, const std::atomic<bool>* cancel, std::size_t& spent) {
    if (position.isDead) return Hint::None;
    detail::Player settling(detail::Released(position));
    if (!settling.SettleStart()) return Hint::None;
    {
        std::lock_guard lock(mutex_);
        if (const Step* step = OnTheWay(word, settling.board(), settling.man())) {
            return HintOf(step->move);
        }
    }

    const Result result =
        SolveFrom(position, word, {.maxPositions = maxPositions, .cancel = cancel});
    spent += result.positions;
    using Outcome = Result::Outcome;
    switch (result.outcome) {
        case Outcome::Won:
            if (result.moves.empty()) return Hint::Check;
            Remember(position, word, result.moves);
            return HintOf(result.moves.front());
        case Outcome::BoundReached:
        case Outcome::Cancelled: return Hint::Unknown;
        case Outcome::NoMan:
        case Outcome::ManyMen:
        case Outcome::ImpossibleLetter:
        case Outcome::WrongLetters:
        case Outcome::CrushedAtStart:
        case Outcome::NoWin: break;
    }
    return Hint::None;
}

const Hinter::Step* Hinter::OnTheWay(const std::string& word, const std::uint8_t* board,
                                     int man) const {
    if (word != word_) return nullptr;
    const auto here = std::find_if(way_.begin(), way_.end(), [&](const Step& step) {
        return step.man == man && std::memcmp(step.board.data(), board, step.board.size()) == 0;
    });
    return here == way_.end() ? nullptr : &*here;
}

void Hinter::Remember(const rules::GameState::Snapshot& position, const std::string& word,
                      const std::vector<Move>& moves) {
    // The way is played again to learn the positions it passes through.
    std::vector<Step> way;
    detail::Player player(detail::Released(position));
    player.SettleStart();
    for (std::size_t i = 0; i < moves.size(); ++i) {
        way.push_back(
            {std::vector<std::uint8_t>(player.board(), player.board() + level::kCellCount),
             player.man(), moves[i]});
        player.Play(way.back().board.data(), way.back().man, i == 0, moves[i]);
    }
    std::lock_guard lock(mutex_);
    word_ = word;
    way_ = std::move(way);
}

}  // namespace solver
