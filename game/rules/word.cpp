// Lowering the stored word for the check.
#include "game/rules/word.h"

namespace rules {

std::string TargetWord(std::string_view stored) {
    std::string word(stored);
    for (char& c : word) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return word;
}

}  // namespace rules
