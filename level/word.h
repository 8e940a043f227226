// Words and their letters as levels keep them: letter k (1 to 26) is 'a' + k - 1 on the board and
// in the check, 'A' + k - 1 in the word the editor stores. Only A to Z change case: every other
// byte of a stored word stays as it is, so a word holding one can never be spelled.
#pragma once

#include <string>
#include <string_view>

namespace level {

constexpr bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }

constexpr char LowerLetter(char c) {
    return IsUpperLetter(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char UpperLetter(char c) {
    return IsLowerLetter(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

// The letter's number, 1 to 26, in either case; 0 for any other byte.
constexpr int LetterNumberOf(char c) {
    if (IsLowerLetter(c)) return c - 'a' + 1;
    if (IsUpperLetter(c)) return c - 'A' + 1;
    return 0;
}
constexpr char LowerLetterOf(int k) { return static_cast<char>('a' + k - 1); }
constexpr char UpperLetterOf(int k) { return static_cast<char>('A' + k - 1); }

inline std::string Lowered(std::string_view word) {
    std::string lowered(word);
    for (char& c : lowered) c = LowerLetter(c);
    return lowered;
}
inline std::string Uppered(std::string_view word) {
    std::string uppered(word);
    for (char& c : uppered) c = UpperLetter(c);
    return uppered;
}

}  // namespace level
