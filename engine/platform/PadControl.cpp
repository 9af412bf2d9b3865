/*
 * One constant table ties controller controls to keyboard keys, and the lookups below read it: by
 * control, by script name and by SDL button. Rows for the stick carry -1 as their button, which
 * keeps them out of the searches for buttons. The table never changes, so the span and references
 * handed out stay good for the whole run.
 */
#include "platform/PadControl.h"

#include <SDL.h>

#include <array>

namespace engine {

namespace {

// B and Back are the phone's back key, X and Y the shot menu's two perks, Start the pause.
constexpr std::array kBindings{
    PadBinding{PadControl::A, "a", SDL_CONTROLLER_BUTTON_A, Key::Return, false},
    PadBinding{PadControl::B, "b", SDL_CONTROLLER_BUTTON_B, Key::Escape, false},
    PadBinding{PadControl::X, "x", SDL_CONTROLLER_BUTTON_X, Key::Num3, false},
    PadBinding{PadControl::Y, "y", SDL_CONTROLLER_BUTTON_Y, Key::Num4, false},
    PadBinding{PadControl::Back, "back", SDL_CONTROLLER_BUTTON_BACK, Key::Escape, false},
    PadBinding{PadControl::Start, "start", SDL_CONTROLLER_BUTTON_START, Key::P, false},
    PadBinding{PadControl::DpadUp, "dpup", SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up, true},
    PadBinding{PadControl::DpadDown, "dpdown", SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down, true},
    PadBinding{PadControl::DpadLeft, "dpleft", SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left, true},
    PadBinding{PadControl::DpadRight, "dpright", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right, true},
    PadBinding{PadControl::StickUp, "", -1, Key::Up, true},
    PadBinding{PadControl::StickDown, "", -1, Key::Down, true},
    PadBinding{PadControl::StickLeft, "", -1, Key::Left, true},
    PadBinding{PadControl::StickRight, "", -1, Key::Right, true},
};

// Runs at compile time: a row put in the wrong place stops the build instead of pressing another
// control's key.
constexpr bool InEnumOrder() {
    for (size_t i = 0; i < kBindings.size(); ++i) {
        if (static_cast<size_t>(kBindings[i].control) != i) return false;
    }
    return true;
}
static_assert(InEnumOrder(), "PadBindingOf looks a control up by its place");

}  // namespace

std::span<const PadBinding> PadBindings() {
    return kBindings;
}

// No bounds check here: a new enum value needs its own row at the same place.
const PadBinding& PadBindingOf(PadControl control) {
    return kBindings[static_cast<size_t>(control)];
}

std::optional<PadControl> PadButtonFromName(const std::string& name) {
    for (const PadBinding& b : kBindings) {
        if (b.sdlButton >= 0 && name == b.name) return b.control;
    }
    return std::nullopt;
}

// The test for 0 or more matters when SDL's invalid button, -1, is passed: without it the first
// stick row would match and give StickUp.
std::optional<PadControl> PadControlFromSdlButton(int sdlButton) {
    for (const PadBinding& b : kBindings) {
        if (b.sdlButton >= 0 && b.sdlButton == sdlButton) return b.control;
    }
    return std::nullopt;
}

std::string PadButtonNames() {
    std::string names;
    for (const PadBinding& b : kBindings) {
        if (b.sdlButton < 0) continue;
        // The space goes before every name but the first, giving "a b x y back ..." with none at
        // the end.
        if (!names.empty()) names += ' ';
        names += b.name;
    }
    return names;
}

}  // namespace engine
