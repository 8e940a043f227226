// Reading a word's meaning out of a teacher's list, kept small: the list is a page of text.
#include "game/session/list_meaning.h"

#include <variant>

#include "game/packmaker/word_list.h"
#include "level/safe_file.h"

namespace session {

std::string ListMeaning(const std::filesystem::path& levelFile, std::string_view word) {
    const auto text = level::ReadWholeFile(levelFile.parent_path() / packmaker::kListFileName,
                                           {.maxSize = packmaker::kMaxListBytes});
    const auto* bytes = std::get_if<std::string>(&text);
    return bytes == nullptr ? std::string() : packmaker::MeaningInList(*bytes, word);
}

}  // namespace session
