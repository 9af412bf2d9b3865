/*
 * Turns SDL's controller events into calls on pad_, which works on the Input passed in. The
 * constructor opens the controllers already present, and Apply then opens, closes and forwards as
 * events arrive. open_ holds the handles by instance id and decides whose events count. When the
 * subsystem does not start, ready_ stays false, and Apply and the destructor do nothing.
 */
#include "platform/Gamepads.h"

#include <SDL.h>

#include <string>

#include "core/Log.h"
#include "core/LogValue.h"

namespace engine {

Gamepads::Gamepads(Log& log) : log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log_.Warning(std::string("Game controllers cannot be used: ") + LogValue(SDL_GetError()));
        return;
    }
    ready_ = true;
    // SDL also announces these as added; Open takes each only once.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

Gamepads::~Gamepads() {
    if (!ready_) return;
    // Handles are closed while the subsystem that owns them is still running.
    for (auto& [instance, controller] : open_) SDL_GameControllerClose(controller);
    open_.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // A device index shifts as controllers come and go, while the instance id stays the same for
    // one connection, so the id is the key.
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (instance < 0 || open_.count(instance)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        log_.Warning(std::string("A game controller cannot be opened: ") + LogValue(SDL_GetError()));
        return;
    }
    open_[instance] = controller;
    const char* name = SDL_GameControllerName(controller);
    log_.Info("Game controller connected: " + LogValue(name ? name : "unnamed"));
}

void Gamepads::Close(int32_t instance, Input& in) {
    const auto it = open_.find(instance);
    if (it == open_.end()) return;
    pad_.Remove(in, instance);
    SDL_GameControllerClose(it->second);
    open_.erase(it);
    log_.Info("Game controller disconnected");
}

bool Gamepads::Apply(const SDL_Event& e, Input& in) {
    if (!ready_) return false;
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Open(e.cdevice.which);  // a device index
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(e.cdevice.which, in);  // an instance id
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // Still reported as a controller's event, though a controller that is not open presses
            // nothing.
            if (!open_.count(e.cbutton.which)) return true;
            const auto control = PadControlFromSdlButton(e.cbutton.button);
            if (!control) return true;
            if (e.type == SDL_CONTROLLERBUTTONDOWN) {
                pad_.Press(in, e.cbutton.which, *control);
            } else {
                pad_.Release(in, e.cbutton.which, *control);
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (!open_.count(e.caxis.which)) return true;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                // SDL's axis runs from -32768 to 32767, so 16384 becomes about 0.5 and the far
                // left or top about -1.00003.
                pad_.StickAxis(in, e.caxis.which, e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY,
                               static_cast<float>(e.caxis.value) / static_cast<float>(SDL_JOYSTICK_AXIS_MAX));
            }
            return true;
        default:
            return false;
    }
}

}  // namespace engine
