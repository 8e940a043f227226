// levelgen SOURCE OUTPUT: turns a level's text source into the level file the game plays.
#include <fstream>
#include <iostream>
#include <string>
#include <variant>

#include "tools/levelgen/level_source.h"

// Reads the source named by the first argument, parses it with ParseLevelSource, and writes the
// level file named by the second. Exit code 2 means the wrong number of arguments; 1 means the
// source could not be read, parsed or written, and a parse message is prefixed by the source path.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: levelgen SOURCE.txt OUTPUT.bdt\n";
        return 2;
    }
    std::ifstream text(argv[1]);
    if (!text) {
        std::cerr << "levelgen: cannot read " << argv[1] << "\n";
        return 1;
    }
    auto parsed = levelgen::ParseLevelSource(text);
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        std::cerr << argv[1] << ": " << *message << "\n";
        return 1;
    }
    if (!levelgen::WriteLevelFile(std::get<levelgen::LevelSource>(parsed), argv[2])) {
        std::cerr << "levelgen: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
