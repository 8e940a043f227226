// Who plays: names as a parent types them, a face for each child, and the start as one child, as
// the child named on the command line, or with the picker.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/family/children.h"
#include "game/family/faces.h"
#include "tests/game/family/fake_children.h"

namespace {

using FakeList = family_test::FakeChildren;

TEST(ChildName, IsTrimmedAndKeptShortAndPrintable) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"小明", "小明"},
        {"  Lily\t", "Lily"},
        {"\u3000小红\u3000", "小红"},  // full-width spaces from a Chinese keyboard
        {"大 宝", "大 宝"},            // a space inside stays
        {"一二三四五六七八九十一二", "一二三四五六七八九十一二"},
        {"一二三四五六七八九十一二三", std::nullopt},  // 13 characters
        {"", std::nullopt},
        {" \u3000 ", std::nullopt},
        {"a\nb", std::nullopt},
        {"bad\xff", std::nullopt},
        {"cut\xe5\xb0", std::nullopt},
    };
    for (const auto& [typed, clean] : cases) EXPECT_EQ(family::CleanName(typed), clean) << typed;
}

TEST(ChildFace, EachNewChildGetsAFaceNoOneHas) {
    // The first child has no picture yet, and shows the first face.
    std::vector<family::Child> children = {{1, "宝宝", ""}};
    for (std::size_t k = 1; k < family::kFaces.size(); ++k) {
        const std::string face = family::FreeFace(children);
        EXPECT_TRUE(std::none_of(children.begin(), children.end(), [&](const family::Child& c) {
            return family::FaceIndex(c.picture) == family::FaceIndex(face);
        })) << face;
        children.push_back({static_cast<std::int64_t>(k + 1), "x", face});
    }
    // Past the last face they are given round again rather than none.
    EXPECT_EQ(family::FreeFace(children), family::kFaces[0].key);
    EXPECT_EQ(family::FaceIndex("no such face"), 0);
    EXPECT_EQ(family::FaceIndex("tiger"), 11);
    EXPECT_EQ(family::FaceFile(11), "face_tiger.png");
}

TEST(WhoPlays, OneChildPlaysAtOnce) {
    FakeList list;
    const family::Start start = family::WhoPlays(list, std::nullopt, std::nullopt);
    ASSERT_TRUE(start.child);
    EXPECT_EQ(start.child->name, "宝宝");
    EXPECT_TRUE(start.pickOrder.empty());
}

TEST(WhoPlays, TwoOrMoreArePickedWithTheLastChildFirst) {
    FakeList list;
    list.children.push_back({2, "小明", "dog"});
    list.children.push_back({3, "小红", "frog"});
    const family::Start start = family::WhoPlays(list, std::nullopt, 3);
    EXPECT_FALSE(start.child);
    ASSERT_EQ(start.pickOrder.size(), 3u);
    EXPECT_EQ(start.pickOrder[0].name, "小红");
    EXPECT_EQ(start.pickOrder[1].name, "宝宝");
    EXPECT_EQ(start.pickOrder[2].name, "小明");
    // A last child since removed leaves the order as added.
    EXPECT_EQ(family::WhoPlays(list, std::nullopt, 9).pickOrder, list.children);
}

TEST(WhoPlays, TheNamedChildPlaysAndIsAddedWhenNew) {
    FakeList list;
    list.children.push_back({2, "小明", "cat"});

    const family::Start known = family::WhoPlays(list, std::string(" 小明 "), 1);
    ASSERT_TRUE(known.child);
    EXPECT_EQ(known.child->id, 2);
    EXPECT_TRUE(known.pickOrder.empty());

    const family::Start added = family::WhoPlays(list, std::string("小红"), 1);
    ASSERT_TRUE(added.child);
    EXPECT_EQ(added.child->name, "小红");
    EXPECT_EQ(added.child->picture, "dog");  // the first face not taken
    EXPECT_EQ(list.children.size(), 3u);
    // Named again, the same child: never a second 小红.
    EXPECT_EQ(family::WhoPlays(list, std::string("小红"), 1).child, added.child);
    EXPECT_EQ(list.children.size(), 3u);
}

TEST(WhoPlays, ANameThatCannotBeAChildsFallsBackToTheUsualStart) {
    FakeList list;
    list.children.push_back({2, "小明", "cat"});
    const family::Start refused = family::WhoPlays(list, std::string("  "), 2);
    EXPECT_TRUE(refused.nameRefused);
    EXPECT_FALSE(refused.child);
    EXPECT_EQ(refused.pickOrder.front().name, "小明");

    list.refuse = true;  // the store failed to add
    const family::Start failed = family::WhoPlays(list, std::string("小红"), 2);
    EXPECT_FALSE(failed.nameRefused);
    EXPECT_EQ(failed.pickOrder.size(), 2u);
}

}  // namespace
