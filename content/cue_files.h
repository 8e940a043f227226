// The names of the sound cue files that ship beside the game, one per cue, in rules::Cue order.
#pragma once

namespace content {

// Step, boulder, diamond, crush, letter.
inline constexpr const char* kCueFiles[] = {"stepfor1.wav", "BOULDER.wav", "DIAMOND.wav", "AH.wav",
                                            "LETTER.wav"};

}  // namespace content
