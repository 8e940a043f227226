// The target caption over the board: what the child is asked to spell.
#pragma once

#include <string>

namespace session {

// The caption's prefix, then the word's bytes read as Latin-1, in UTF-8.
std::string Caption(const std::string& word);

}  // namespace session
