#pragma once
#include <cstdint>
#include <map>

#include "platform/PadInput.h"

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;  // NOLINT: SDL's own spelling

namespace engine {

class Input;
class Log;

// The game controllers, through SDL's game controller API, for as long as it lives: those there at
// the start are taken, one plugged in later is taken when SDL says so, one pulled out is let go
// (with whatever it held), and their buttons and left stick press the keys of PadControl's table.
// Without SDL's controller support the game plays on without controllers, after one warning.
class Gamepads {
public:
    explicit Gamepads(Log& log);
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Before the frame's events, with the real time since the last frame: held directions repeat.
    void BeginFrame(Input& in, float dt) { pad_.Tick(in, dt); }
    // True when the event was a controller's.
    bool Apply(const SDL_Event& e, Input& in);
    size_t count() const { return open_.size(); }

private:
    void Open(int deviceIndex);
    void Close(int32_t instance, Input& in);

    Log& log_;
    bool ready_ = false;
    std::map<int32_t, SDL_GameController*> open_;  // by SDL's joystick instance id
    PadInput pad_;
};

}  // namespace engine
