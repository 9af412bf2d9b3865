#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the game was asked to do on its command line.
struct CommandLine {
    bool headless = false;
    bool help = false;
    bool signInFails = false;
    std::string dataDir;
    std::optional<uint64_t> seed;
    std::string script;
    std::string saveLog;
    int64_t monkey = 0;  // actions of --monkey; 0: no monkey
    std::string error;   // set when the arguments make no sense

    static CommandLine Parse(const std::vector<std::string>& args);
    static std::string Usage();
};
