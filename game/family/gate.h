// The grown-ups' gate: a sum of two two-digit numbers written out in Chinese words, answered in
// digits. A grown-up passes it in seconds; a five-year-old tapping keys does not pass it by chance.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace family {

struct GateQuestion {
    int first = 0;
    int second = 0;
    std::string text;  // "三十七加四十五等于多少？"
};

// A new question from seed: both numbers from 21 to 99, none ending in zero, so that every sum
// needs a carry or a second look and no round number is a lucky guess.
GateQuestion AskGate(std::uint64_t seed);
// The answer as typed: the sum in digits, ASCII or full-width, with spaces around it allowed.
bool GateOpens(const GateQuestion& question, std::string_view typed);

// 0 to 999 in Chinese words as they are read aloud: 十五, 四十, 一百零八, 一百一十二.
std::string ChineseNumber(int n);

}  // namespace family
