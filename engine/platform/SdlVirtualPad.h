#pragma once
#include <cstdint>
#include <string>

#include "platform/VirtualPad.h"

struct _SDL_Joystick;
typedef struct _SDL_Joystick SDL_Joystick;  // NOLINT: SDL's own spelling

namespace engine {

// A virtual controller through SDL's virtual joystick, with the buttons and axes of a standard
// game controller, so SDL gives it a controller mapping and Gamepads takes it like a real one.
class SdlVirtualPad final : public VirtualPad {
public:
    SdlVirtualPad();
    ~SdlVirtualPad() override;
    SdlVirtualPad(const SdlVirtualPad&) = delete;
    SdlVirtualPad& operator=(const SdlVirtualPad&) = delete;

    std::string Plug() override;
    std::string Unplug() override;
    bool plugged() const override { return joystick_ != nullptr; }
    void SetButton(PadControl button, bool down) override;
    void SetStick(float x, float y) override;

private:
    bool ready_ = false;
    std::string whyNot_;  // why SDL's joysticks cannot be used, when they cannot
    SDL_Joystick* joystick_ = nullptr;
    int32_t instance_ = -1;
};

}  // namespace engine
