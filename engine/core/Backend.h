#pragma once

namespace engine {

class Engine;

// What stands between the engine and a screen: a window, an offscreen surface, or nothing at all.
class Backend {
public:
    virtual ~Backend() = default;
    // Turns pending platform events into the engine's input state.
    virtual void PollEvents(Engine& engine) = 0;
    // Draws the frame; the headless backend may skip it.
    virtual void Render(Engine& engine) = 0;
};

// No window, no drawing: tests and the simulator.
class NullBackend final : public Backend {
public:
    void PollEvents(Engine&) override {}
    void Render(Engine&) override {}
};

}  // namespace engine
