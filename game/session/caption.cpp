// The caption's text; a stored byte above 0x7F shows as its Latin-1 character.
#include "game/session/caption.h"

#include "game/packmaker/list_file.h"
#include "level/word.h"
#include "level/word_meanings.h"

namespace session {

namespace {

// The word in capitals for the illustrated caption: an ASCII byte goes through level::UpperLetter,
// and a byte from 0x80 up becomes the two UTF-8 bytes of the Latin-1 character with that code, so
// 0xE9 gives 0xC3 0xA9.
std::string InUtf8(const std::string& word) {
    std::string text;
    for (const unsigned char byte : word) {
        if (byte < 0x80) {
            text.push_back(level::UpperLetter(static_cast<char>(byte)));
        } else {
            text.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return text;
}

}  // namespace

// Unlike InUtf8, ASCII bytes are copied as stored, without going through UpperLetter.
std::string Caption(const std::string& word) {
    std::string text = "本次目标单词：";
    for (const unsigned char byte : word) {
        if (byte < 0x80) {
            text.push_back(static_cast<char>(byte));
        } else {
            text.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return text;
}

// The table fills both fields first, then the list's meaning replaces the table's when it gives
// one; the picture comes from the table alone. An empty word looks nothing up.
WordOnShow LookUpMeaning(const std::optional<std::filesystem::path>& levelFile,
                         const std::string& word) {
    WordOnShow shown;
    if (word.empty()) return shown;
    if (const std::optional<level::WordMeaning> entry = level::FindWordMeaning(word)) {
        shown.meaning = entry->meaning;
        shown.picture = entry->picture;
    }
    if (levelFile) {
        std::string listed = packmaker::ListMeaning(*levelFile, word);
        if (!listed.empty()) shown.meaning = std::move(listed);
    }
    return shown;
}

// Hidden letters are checked first, so dictation never shows the word; a word with only a picture
// shows its capitals alone.
WordOnShow CaptionFor(WordOnShow meaning, const std::string& word, bool lettersHidden) {
    if (lettersHidden) {
        meaning.text = meaning.meaning.empty() ? "听写" : "听写：" + meaning.meaning;
    } else if (meaning.meaning.empty() && meaning.picture.empty()) {
        meaning.text = Caption(word);
    } else {
        meaning.text = InUtf8(word);
        if (!meaning.meaning.empty()) meaning.text += " " + meaning.meaning;
    }
    return meaning;
}

}  // namespace session
