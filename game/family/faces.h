// The animal faces a child is known by: the key each is kept under, and the name a parent reads
// beside it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace family {

struct Face {
    std::string_view key;      // as kept with the child; the picture is "face_<key>.png"
    std::string_view chinese;  // what the parent's corner calls it
};

inline constexpr std::array<Face, 12> kFaces = {{
    {"cat", "小猫"},
    {"dog", "小狗"},
    {"rabbit", "小兔"},
    {"bear", "小熊"},
    {"panda", "熊猫"},
    {"pig", "小猪"},
    {"frog", "青蛙"},
    {"lion", "狮子"},
    {"mouse", "老鼠"},
    {"fox", "狐狸"},
    {"chick", "小鸡"},
    {"tiger", "老虎"},
}};

// The place of a kept picture in kFaces; a key no face has (an empty one, or one a later version
// added) shows the first face rather than none.
int FaceIndex(std::string_view key);
std::string FaceFile(int index);

}  // namespace family
