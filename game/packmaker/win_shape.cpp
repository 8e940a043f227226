// Playing a win through the rules and reading its letter pushes and its last board.
#include "game/packmaker/win_shape.h"

#include <algorithm>
#include <array>

#include "game/rules/picture.h"
#include "game/solver/play.h"

namespace packmaker {

namespace {

bool IsLetterByte(std::uint8_t byte) { return rules::IsLetter(static_cast<rules::Picture>(byte)); }

}  // namespace

bool LettersTogether(const std::uint8_t* board) {
    int first = -1;
    int last = -1;
    int count = 0;
    for (int c = 0; c < level::kCellCount; ++c) {
        if (!IsLetterByte(board[c])) continue;
        if (first < 0) first = c;
        last = c;
        ++count;
    }
    // Letters stand together when the first and last share a row and the span between them equals
    // their count. Letters at indexes 5, 6, 7 give 7−5+1 = 3, so true; at 5, 6, 8 the span is 4,
    // so false. A board with no letters gives false.
    return count > 0 && first / level::kColumns == last / level::kColumns &&
           last - first + 1 == count;
}

bool PushedALetter(const std::uint8_t* before, int manBefore, int manAfter) {
    const int step = manAfter - manBefore;
    // manAfter − 1 turns the cell number, counted from 1, into an index into the board.
    return (step == 1 || step == -1) && IsLetterByte(before[manAfter - 1]);
}

WinShape ShapeOfWin(const level::Level& level, const std::vector<solver::Move>& moves) {
    solver::detail::Player player(solver::detail::Loaded(level));
    WinShape shape;
    if (!player.SettleStart()) return shape;
    std::array<std::uint8_t, level::kCellCount> board{};
    // The board from before each move is kept apart from the player's, because the push test reads
    // what stood where the man arrives.
    std::copy(player.board(), player.board() + level::kCellCount, board.begin());
    int man = player.man();
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // A move that fails ends the playing with won still false and only the pushes counted so
        // far.
        if (!player.Play(board.data(), man, i == 0, moves[i])) return shape;
        if (PushedALetter(board.data(), man, player.man())) ++shape.pushes;
        std::copy(player.board(), player.board() + level::kCellCount, board.begin());
        man = player.man();
    }
    shape.won = true;
    shape.together = LettersTogether(board.data());
    return shape;
}

}  // namespace packmaker
