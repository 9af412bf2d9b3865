#pragma once
#include "CommandLine.h"

// Exit codes beside 0 (done) and 1 (a script or the content failed): the data folder is a file or
// cannot be made, or another game runs on it.
constexpr int kExitBadDataFolder = 3;
constexpr int kExitProfileInUse = 4;

// Runs the game as the command line asks: in a window or headless, with or without a script.
// Returns the process exit code.
int RunGame(const CommandLine& commandLine);
