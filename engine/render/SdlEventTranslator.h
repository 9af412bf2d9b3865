#pragma once
#include <cstdint>

#include "core/Vector.h"
#include "platform/Input.h"

union SDL_Event;

namespace engine {

class Engine;
class Renderer;

// Turns SDL events into the engine's input: keys, one pointer for mouse and touch (in canvas
// units), the wheel, quit and going to the background.
class SdlEventTranslator {
public:
    static Key KeyFromSdl(int32_t sdlKeycode);
    // The window's picture must be drawn again: it was exposed, shown, resized or restored, or the
    // renderer lost what it drew.
    static bool NeedsRedraw(const SDL_Event& e);

    // windowToPixels: output pixels per window coordinate (above 1 on high-density screens).
    void Apply(const SDL_Event& e, Engine& engine, const Renderer& renderer, Vec2 windowToPixels);

private:
    void SetPaused(Engine& engine, bool paused);

    int64_t finger_ = -1;  // the touch that drives the pointer; other fingers are ignored
    bool paused_ = false;
};

}  // namespace engine
