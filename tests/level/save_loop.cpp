// Saves one level over and over, for a script that kills it part-way through a save.
// Usage: save_loop PATH COUNT   (COUNT 0: until killed)
#include <cstdlib>
#include <iostream>
#include <string>

#include "level/level.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: save_loop PATH COUNT\n";
        return 2;
    }
    level::Level level;
    level.codes.fill('-');
    level.codes[0] = 'M';
    level.word = "KILLED";
    const long count = std::strtol(argv[2], nullptr, 10);
    for (long i = 0; count == 0 || i < count; ++i) {
        if (const std::error_code error = level::WriteLevel(argv[1], level)) {
            std::cerr << "save_loop: " << error.message() << "\n";
            return 1;
        }
    }
    return 0;
}
