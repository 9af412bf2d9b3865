/*
 * Parses the arguments, answers help and errors itself, and otherwise hands over to RunGame.
 */
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameApp.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const CommandLine commandLine = CommandLine::Parse(args);
    // Help goes first: "--help --bogus" prints the usage and returns 0, but "--bogus --help" stops
    // at the error and returns 2.
    if (commandLine.help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (!commandLine.error.empty()) {
        std::cerr << "kestrava: " << commandLine.error << "\n\n" << CommandLine::Usage();
        return 2;
    }
    return RunGame(commandLine);
}
