#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/Input.h"

namespace engine {

// What the game answers to on a game controller: its buttons and the four ways the left stick leans.
enum class PadControl : int32_t {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    StickUp,
    StickDown,
    StickLeft,
    StickRight,
};

// A control and the key it presses: a controller plays the game through the keyboard's keys.
struct PadBinding {
    PadControl control;
    const char* name;  // as scripts write it; empty for the stick, which scripts lean instead
    int sdlButton;     // SDL's game controller button, -1 for the stick
    Key key;
    bool repeats;  // held, it goes down again and again like a held key (the directions)
};

// Every control, in the order of the enum.
std::span<const PadBinding> PadBindings();
const PadBinding& PadBindingOf(PadControl control);
// A button by its script name ("a", "start", "dpup", ...); nothing for anything else.
std::optional<PadControl> PadButtonFromName(const std::string& name);
// The control behind one of SDL's game controller buttons; nothing for a button the game ignores.
std::optional<PadControl> PadControlFromSdlButton(int sdlButton);
// The script names of the buttons, space separated.
std::string PadButtonNames();

}  // namespace engine
