#pragma once
#include <filesystem>
#include <string>

namespace engine {

class Engine;
class Renderer;

// What stands between the engine and a screen: a window, an offscreen surface, or nothing at all.
class Backend {
public:
    virtual ~Backend() = default;
    // Turns pending platform events into the engine's input state.
    virtual void PollEvents(Engine& engine) = 0;
    // Draws the frame; the headless backend may skip it.
    virtual void Render(Engine& engine) = 0;
    // What draws the frames (and holds their textures); null for a backend that draws nothing.
    virtual Renderer* renderer() { return nullptr; }
    // Draws the current frame and saves it as PNG; empty on success, else what went wrong.
    virtual std::string Screenshot(const std::filesystem::path& /*png*/) { return "this backend draws nothing"; }
    // Whether the game fills the screen. A backend without a window only remembers the choice, so
    // a headless run keeps the player's setting as it was given.
    virtual bool fullscreen() const { return rememberedFullscreen_; }
    virtual void SetFullscreen(bool on) { rememberedFullscreen_ = on; }

private:
    bool rememberedFullscreen_ = false;
};

// No window, no drawing: tests and the simulator.
class NullBackend final : public Backend {
public:
    void PollEvents(Engine&) override {}
    void Render(Engine&) override {}
};

}  // namespace engine
