// The meaning a teacher wrote beside a word in the list kept in a level's own folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace session {

// The list file a pack folder keeps beside its levels: "cat 猫" one word a line.
inline constexpr char kListFileName[] = "words.txt";

// What word (any case) means in the list text: the text after the word on its line, past blanks,
// a colon or a full-width colon ("cat 猫", "apple：苹果"); empty when the list gives none.
// Lines starting with '#' are notes.
std::string MeaningInList(std::string_view listText, std::string_view word);

// The same, read from the list file beside levelFile; empty when there is none.
std::string ListMeaning(const std::filesystem::path& levelFile, std::string_view word);

}  // namespace session
