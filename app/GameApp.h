#pragma once
#include "CommandLine.h"

// Runs the game as the command line asks: in a window or headless, with or without a script.
// Returns the process exit code.
int RunGame(const CommandLine& commandLine);
