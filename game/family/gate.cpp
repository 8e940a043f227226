// Numbers in words follow the way they are said: 十 alone for 10–19, 零 for a missing tens digit
// inside a number, and 一十 after a hundred.
#include "game/family/gate.h"

#include <array>
#include <random>

namespace family {

namespace {

constexpr std::array<std::string_view, 10> kDigits = {"零", "一", "二", "三", "四",
                                                      "五", "六", "七", "八", "九"};

int Draw(std::mt19937_64& random) {
    std::uniform_int_distribution<int> tens(2, 9);
    std::uniform_int_distribution<int> ones(1, 9);
    return tens(random) * 10 + ones(random);
}

// Reads one digit of typed, ASCII or full-width ("０"–"９", three bytes in UTF-8); -1 when the
// text there is not a digit.
int DigitAt(std::string_view typed, std::size_t& at) {
    const unsigned char c = static_cast<unsigned char>(typed[at]);
    if (c >= '0' && c <= '9') {
        ++at;
        return c - '0';
    }
    if (typed.substr(at, 2) == "\xEF\xBC" && at + 2 < typed.size()) {
        const unsigned char last = static_cast<unsigned char>(typed[at + 2]);
        if (last >= 0x90 && last <= 0x99) {
            at += 3;
            return last - 0x90;
        }
    }
    return -1;
}

}  // namespace

std::string ChineseNumber(int n) {
    if (n < 0 || n > 999) return {};
    if (n < 10) return std::string(kDigits[n]);
    const int hundreds = n / 100;
    const int tens = n / 10 % 10;
    const int ones = n % 10;
    std::string words;
    if (hundreds > 0) {
        words += std::string(kDigits[hundreds]) + "百";
        if (tens == 0 && ones == 0) return words;
        if (tens == 0) return words + "零" + std::string(kDigits[ones]);
    }
    // "十五", not "一十五", when nothing comes before it.
    if (tens > 1 || hundreds > 0) words += kDigits[tens];
    words += "十";
    if (ones > 0) words += kDigits[ones];
    return words;
}

GateQuestion AskGate(std::uint64_t seed) {
    std::mt19937_64 random(seed);
    GateQuestion question;
    question.first = Draw(random);
    question.second = Draw(random);
    question.text =
        ChineseNumber(question.first) + "加" + ChineseNumber(question.second) + "等于多少？";
    return question;
}

bool GateOpens(const GateQuestion& question, std::string_view typed) {
    std::size_t at = 0;
    auto skipSpaces = [&] {
        while (at < typed.size() && (typed[at] == ' ' || typed[at] == '\t')) ++at;
    };
    skipSpaces();
    int value = 0;
    int digits = 0;
    while (at < typed.size() && digits < 4) {
        const int digit = DigitAt(typed, at);
        if (digit < 0) break;
        value = value * 10 + digit;
        ++digits;
    }
    skipSpaces();
    return digits > 0 && at == typed.size() && value == question.first + question.second;
}

}  // namespace family
