// A word list's bytes as lines of UTF-8 text, whichever of the encodings a teacher's editor saves
// it in: UTF-8 with or without a byte order mark, or UTF-16 with one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace packmaker {

struct ListLines {
    std::vector<std::string> lines;  // without their line ends; those before badLine when it is set
    int badLine = 0;                 // from 1, the first line that is no text; 0 when all are
};

// Every line, or those before the first that holds a byte sequence no character is made of, or
// the character 0, which no text holds (a UTF-16 file without its byte order mark is full of it).
ListLines ListLinesOf(std::string_view bytes);

// Whether text is well-formed UTF-8 (no overlong forms, no surrogates) without the character 0.
bool IsUtf8Text(std::string_view text);

}  // namespace packmaker
