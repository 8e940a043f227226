// A pack folder read back so that the teacher can change its words and make it again: its list,
// how it was made as the list notes it, and the level already made for each word.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "game/packmaker/difficulty.h"
#include "game/packmaker/pack_maker.h"
#include "game/packmaker/word_list.h"

namespace packmaker {

struct PackOnDisk {
    // The list's words in its order; without a list, the levels' words in the pack's order.
    std::vector<ListedWord> words;
    std::optional<Difficulty> difficulty;  // as the list notes it
    LevelOrder order = LevelOrder::AsListed;
    std::map<std::string, std::filesystem::path> levelFiles;  // by word, in upper case
};

// The list file's text: notes saying what it is and how the pack was made, then the words.
std::string PackListText(const std::vector<ListedWord>& words, Difficulty difficulty,
                         LevelOrder order);

// The pack in `folder`; an error when it cannot be listed or holds no level.
std::variant<PackOnDisk, std::error_code> ReadPackFolder(const std::filesystem::path& folder);

// The levels of `pack` to keep byte for byte when it is made again for `words` at `difficulty`:
// those of the words still in the list, unless `remade` names them, and none when the difficulty
// differs from the one noted.
std::map<std::string, level::Level> KeptLevels(const PackOnDisk& pack,
                                               const std::vector<std::string>& words,
                                               Difficulty difficulty,
                                               const std::vector<std::string>& remade);

}  // namespace packmaker
