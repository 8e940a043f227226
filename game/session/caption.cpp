// The caption's text; a stored byte above 0x7F shows as its Latin-1 character.
#include "game/session/caption.h"

namespace session {

std::string Caption(const std::string& word) {
    std::string text = "本次目标单词：";
    for (const unsigned char byte : word) {
        if (byte < 0x80) {
            text.push_back(static_cast<char>(byte));
        } else {
            text.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return text;
}

}  // namespace session
