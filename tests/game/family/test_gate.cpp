// The grown-ups' gate: the numbers said right, and only the sum lets anyone through.
#include <gtest/gtest.h>

#include <set>

#include "game/family/gate.h"

namespace {

TEST(ChineseNumber, IsWrittenAsItIsSaid) {
    const std::pair<int, const char*> cases[] = {
        {0, "零"},         {7, "七"},           {10, "十"},          {15, "十五"},
        {40, "四十"},      {99, "九十九"},      {100, "一百"},       {108, "一百零八"},
        {110, "一百一十"}, {112, "一百一十二"}, {198, "一百九十八"}, {250, "二百五十"},
    };
    for (const auto& [n, words] : cases) EXPECT_EQ(family::ChineseNumber(n), words) << n;
}

TEST(Gate, AsksTwoTwoDigitNumbersInWordsWithoutRoundOnes) {
    std::set<int> seen;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        const family::GateQuestion q = family::AskGate(seed);
        for (const int n : {q.first, q.second}) {
            EXPECT_GE(n, 21);
            EXPECT_LE(n, 99);
            EXPECT_NE(n % 10, 0);
        }
        EXPECT_EQ(q.text, family::ChineseNumber(q.first) + "加" + family::ChineseNumber(q.second) +
                              "等于多少？");
        // No digit a child could copy into the answer box.
        EXPECT_EQ(q.text.find_first_of("0123456789"), std::string::npos);
        seen.insert(q.first + q.second);
    }
    // Different seeds ask different sums: one learned answer does not open it every time.
    EXPECT_GT(seen.size(), 50u);
}

TEST(Gate, OpensOnlyForTheSum) {
    const family::GateQuestion q = family::AskGate(7);
    const int sum = q.first + q.second;
    const std::string digits = std::to_string(sum);
    std::string fullWidth;
    for (const char c : digits) fullWidth += "\xEF\xBC" + std::string(1, char(0x90 + (c - '0')));
    for (const std::string& right : {digits, " " + digits + " ", fullWidth}) {
        EXPECT_TRUE(family::GateOpens(q, right)) << right;
    }
    const std::string wrong[] = {
        "",
        " ",
        std::to_string(sum + 1),
        std::to_string(sum - 1),
        std::to_string(q.first) + std::to_string(q.second),  // the two numbers typed in turn
        digits + "0",
        "0" + digits + "x",
        "-" + digits,
        family::ChineseNumber(sum),  // words are not digits
        digits + digits,
        "99999999999999999999",
    };
    for (const std::string& answer : wrong) EXPECT_FALSE(family::GateOpens(q, answer)) << answer;
}

}  // namespace
