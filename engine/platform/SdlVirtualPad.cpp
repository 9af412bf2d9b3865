/*
 * Plays a game controller through an SDL virtual joystick. The constructor starts SDL's controller
 * subsystem and records whether that worked; Plug then attaches and opens the device, the setters
 * write to it, and Unplug detaches it. Plug and Unplug return an empty string on success and the
 * reason otherwise, while the setters do nothing when no joystick is open.
 */
#include "platform/SdlVirtualPad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr const char* kName = "Kestrava virtual controller";
// The layout SDL's own mapping of a virtual controller expects: one button per game controller
// button and one axis per axis, in SDL's order.
constexpr const char* kMapping =
    ",Kestrava virtual controller,a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,"
    "leftshoulder:b9,rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,leftx:a0,lefty:a1,"
    "rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5";

Sint16 AxisValue(float v) {
    // Scaling by 32767 on both sides makes -1 give -32767, so the range is symmetric; 0.5 gives
    // 16383.5, which rounds to 16384.
    return static_cast<Sint16>(std::lround(std::clamp(v, -1.f, 1.f) * SDL_JOYSTICK_AXIS_MAX));
}

}  // namespace

SdlVirtualPad::SdlVirtualPad() {
    // A script's controller plays whether or not the window has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        whyNot_ = std::string("SDL's game controllers cannot be used: ") + SDL_GetError();
        return;
    }
    ready_ = true;
}

SdlVirtualPad::~SdlVirtualPad() {
    // A subsystem that failed to start must not be quit, as SDL counts its starts and quits.
    if (!ready_) return;
    Unplug();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::string SdlVirtualPad::Plug() {
    if (!ready_) return whyNot_;
    if (joystick_) return "the virtual controller is already plugged in";
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = kName;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) return std::string("SDL cannot attach a virtual joystick: ") + SDL_GetError();
    // SDL maps a virtual controller of this layout itself; a build that does not is given the map.
    if (!SDL_IsGameController(index)) {
        // The mapping string starts with a comma because the device's GUID has to stand in front
        // of it.
        char guid[64];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
        SDL_GameControllerAddMapping((std::string(guid) + kMapping).c_str());
    }
    joystick_ = SDL_JoystickOpen(index);
    if (!joystick_) {
        // The error text is fetched before detaching, since a further SDL call may replace it.
        std::string why = std::string("SDL cannot open the virtual joystick: ") + SDL_GetError();
        SDL_JoystickDetachVirtual(index);
        return why;
    }
    // Device indices shift as controllers come and go, so the instance id is kept and Unplug
    // searches for the current index by it.
    instance_ = SDL_JoystickInstanceID(joystick_);
    return {};
}

std::string SdlVirtualPad::Unplug() {
    if (!joystick_) return "no virtual controller is plugged in";
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == instance_) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    }
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    instance_ = -1;
    return {};
}

void SdlVirtualPad::SetButton(PadControl button, bool down) {
    const int sdlButton = PadBindingOf(button).sdlButton;
    if (!joystick_ || sdlButton < 0) return;
    // SDL holds the new state until its next joystick update.
    SDL_JoystickSetVirtualButton(joystick_, sdlButton, down ? 1 : 0);
}

void SdlVirtualPad::SetStick(float x, float y) {
    if (!joystick_) return;
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, AxisValue(x));
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, AxisValue(y));
}

}  // namespace engine
