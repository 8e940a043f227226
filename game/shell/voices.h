// The voices the game can read a word with, and the one it reads with.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/shell/voice.h"

namespace shell {

struct VoiceOffer {
    const char* key;    // as remembered between runs
    const char* label;  // as the 声音 menu shows it
    Voice& (*voice)();
};

// Every voice, the most natural first.
std::span<const VoiceOffer> VoiceOffers();

// The voice of that key if it opens, else the most natural one that does: a voice chosen and then
// uninstalled is no reason for silence. Null when none opens, with each one's reason in error.
Voice* OpenVoice(std::string_view key, std::string& error);

}  // namespace shell
