// Text form of the board.
#include "game/rules/board_text.h"

namespace rules {

char PictureChar(Picture picture) {
    switch (picture) {
        case Picture::Empty: return '.';
        case Picture::Grass: return '-';
        case Picture::Boulder: return 'B';
        case Picture::Diamond: return 'D';
        case Picture::Place: return 'P';
        case Picture::ManStart: return 'M';
        case Picture::Normal: return 'N';
        case Picture::GoRight: return '>';
        case Picture::GoLeft: return '<';
        case Picture::PushRight: return ')';
        case Picture::PushLeft: return '(';
        // Every picture not named above is a letter, LetterA to LetterZ, so its tag comes from its
        // number, from 1 for LetterA.
        default: return level::LetterTag(LetterNumber(picture));
    }
}

std::string BoardText(const GameState& state) {
    std::string text;
    // Cells count from 1, so slot 0 is never drawn.
    for (int c = 1; c <= level::kCellCount; ++c) {
        text.push_back(PictureChar(state.picture(c)));
        // A cell in column kColumns - 1 closes its row, so every row, the last included, ends in a
        // newline.
        if (level::ColumnOf(c) == level::kColumns - 1) text.push_back('\n');
    }
    return text;
}

}  // namespace rules
