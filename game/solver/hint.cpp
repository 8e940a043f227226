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
        case Hint::None: return "none";
        case Hint::Unknown: return "unknown";
    }
    return "";
}

Hint Hinter::Next(const rules::GameState::Snapshot& position, const std::string& word,
                  const std::atomic<bool>* cancel) {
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
        SolveFrom(position, word, {.maxPositions = maxPositions_, .cancel = cancel});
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
