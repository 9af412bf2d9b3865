#pragma once
#include <string>
#include <vector>

namespace engine {

// One line of an automation script, already split into words ("quoted words" keep their spaces).
struct AutomationCommand {
    enum class Op { Tap, Press, Hold, Wait, WaitFrames, WaitFor, TapUntil, Expect, Screenshot, Quit };
    Op op = Op::Quit;
    std::string target;             // object path, key name or file
    std::string text;               // expected text
    std::vector<std::string> taps;  // what tapuntil taps, first shown first
    float seconds = 0;
    int frames = 0;
    int line = 0;
};

struct AutomationScript {
    std::vector<AutomationCommand> commands;

    // Throws std::runtime_error "script:LINE: message" on a bad line.
    static AutomationScript Parse(const std::string& source);
    static AutomationScript Load(const std::string& path);
    // The language, as `kestrava --help` prints it.
    static const char* Help();
};

}  // namespace engine
