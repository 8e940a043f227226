// soundgen FOLDER: writes the game's WAV cues and its fanfare into FOLDER.
#include <iostream>

#include "tools/soundgen/cues.h"
#include "tools/soundgen/wav.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundgen FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const soundgen::CueSound& cue : soundgen::AllCues()) {
        if (!soundgen::WriteWav(folder / cue.fileName, cue.samples)) {
            std::cerr << "soundgen: cannot write " << (folder / cue.fileName) << "\n";
            return 1;
        }
    }
    return 0;
}
