#pragma once
#include "CommandLine.h"

// Exit codes beside 0 (done) and 1 (a script or the content failed): the data folder is a file or
// cannot be made, another game runs on it, or the run's last save did not reach the disk.
constexpr int kExitBadDataFolder = 3;
constexpr int kExitProfileInUse = 4;
constexpr int kExitSaveFailed = 5;

// Runs the game as the command line asks: in a window or headless, with or without a script.
// Returns the process exit code.
int RunGame(const CommandLine& commandLine);
