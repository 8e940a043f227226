// The target caption over the board: what the child is asked to spell, what it means, and its
// picture.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace session {

// The caption's prefix, then the word's bytes read as Latin-1, in UTF-8.
std::string Caption(const std::string& word);

// The word of the level in play as the caption shows it.
struct WordOnShow {
    std::string text;     // the caption's text, in UTF-8
    std::string meaning;  // Chinese, UTF-8; empty when none is known
    std::string picture;  // an emoji, UTF-8; empty when none fits
    // Something to show beside the word's letters: a word with neither shows as plain text.
    bool illustrated() const { return !meaning.empty() || !picture.empty(); }
    bool operator==(const WordOnShow&) const = default;
};

// What a level's word means and looks like: the teacher's list beside the level gives the
// meaning first, the shipped table the rest.
WordOnShow LookUpMeaning(const std::optional<std::filesystem::path>& levelFile,
                         const std::string& word);

// The caption for a word with its meaning: "CAT 猫", or today's caption when it has none. With the
// letters hidden, as in dictation, only the meaning shows.
WordOnShow CaptionFor(WordOnShow meaning, const std::string& word, bool lettersHidden);

}  // namespace session
