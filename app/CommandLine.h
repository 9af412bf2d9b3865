#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the game was asked to do on its command line.
struct CommandLine {
    bool headless = false;
    bool help = false;
    std::string dataDir;
    std::optional<uint64_t> seed;
    std::string script;
    std::string saveLog;
    std::string error;  // set when the arguments make no sense

    static CommandLine Parse(const std::vector<std::string>& args);
    static std::string Usage();
};
