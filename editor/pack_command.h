// Mossgrid's way to make a pack from a word list with no window and no display.
#pragma once

#include "common/command_line.h"

namespace editor {

// --words, --pack, --difficulty and --seed, as --help lists them.
void AddPackOptions(common::CommandLine& commandLine);
// Whether the command line asks for a pack rather than for the window.
bool AsksForPack(int argc, char** argv);
// Makes the pack and writes it, printing one line per level: the process's exit status, 0 when
// written, 2 for a word no level can be made for, 1 for any other failure. Creates only a
// QCoreApplication, so it needs no display.
int RunPackCommand(common::CommandLine& commandLine, int argc, char** argv);

}  // namespace editor
