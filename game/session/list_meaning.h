// The meaning a teacher wrote beside a word in the list kept in a level's own folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace session {

// What word (any case) means in the list file beside levelFile, read as the pack maker reads it;
// empty when there is no list or it gives no meaning.
std::string ListMeaning(const std::filesystem::path& levelFile, std::string_view word);

}  // namespace session
