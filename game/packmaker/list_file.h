// The word list kept in a level's own folder: what it says the level's word means, read by the
// game, and the meaning a teacher gives the word in the editor, kept in it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "game/packmaker/word_list.h"

namespace packmaker {

// What word (any case) means in the list file beside levelFile, read as the pack maker reads it;
// empty when there is no list or it gives no meaning.
std::string ListMeaning(const std::filesystem::path& levelFile, std::string_view word);

// Why a meaning did not reach the list.
struct MeaningNotKept {
    std::optional<MeaningRefused> refused;  // the list cannot take it; else `error` says why
    std::error_code error;
};

// Keeps `meaning` as what word means in the list beside levelFile, as ListWithMeaning puts it,
// the list written whole or not at all. A folder with a list gets the word's line even without a
// meaning, so that the list still names every level's word when the pack is made again; a folder
// without one gets one only for a meaning. An unchanged list is not written.
std::optional<MeaningNotKept> KeepMeaning(const std::filesystem::path& levelFile,
                                          std::string_view word, std::string_view meaning);

}  // namespace packmaker
