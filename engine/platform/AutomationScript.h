#pragma once
#include <string>
#include <vector>

#include "platform/PadControl.h"

namespace engine {

// One line of an automation script, already split into words ("quoted words" keep their spaces).
struct AutomationCommand {
    enum class Op {
        Tap,
        TapAt,
        Press,
        Hold,
        Wait,
        WaitFrames,
        WaitFor,
        TapUntil,
        Expect,
        Screenshot,
        Quit,
        PadPlug,
        PadUnplug,
        PadPress,
        PadHold,
        PadStick,
    };
    Op op = Op::Quit;
    std::string target;             // object path, key name or file
    std::string text;               // expected text
    std::vector<std::string> taps;  // what tapuntil taps, first shown first
    float seconds = 0;
    int frames = 0;
    float x = 0, y = 0;                 // canvas point of tapat, the stick's lean of pad stick
    PadControl button = PadControl::A;  // of pad BUTTON and pad hold
    int line = 0;
};

struct AutomationScript {
    // The largest numbers a script may give: more than any run needs, small enough for their types.
    static constexpr double kMaxSeconds = 100000;
    static constexpr double kMaxFrames = 100000000;
    static constexpr double kCanvasWidth = 1080;
    static constexpr double kCanvasHeight = 1920;

    std::vector<AutomationCommand> commands;

    // Throws std::runtime_error "script:LINE: message" on a bad line.
    static AutomationScript Parse(const std::string& source);
    static AutomationScript Load(const std::string& path);
    // The language, as `kestrava --help` prints it.
    static const char* Help();
};

}  // namespace engine
