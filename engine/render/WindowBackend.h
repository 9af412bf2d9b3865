#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Backend.h"
#include "core/SdlPtr.h"
#include "render/SdlContext.h"
#include "render/SdlEventTranslator.h"

namespace engine {

class Renderer;

// A resizable "Kestrava" window; the canvas is letterboxed into it. F11 toggles fullscreen.
class WindowBackend final : public Backend {
public:
    explicit WindowBackend(Engine& engine);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    void PollEvents(Engine& engine) override;
    // Draws, shows, then waits out the rest of the frame at the target frame rate.
    void Render(Engine& engine) override;

    // Draws the current frame and saves the canvas part of the window as PNG; empty on success.
    std::string Screenshot(const std::filesystem::path& png) override;

    Renderer* renderer() override { return renderer_.get(); }
    SDL_Window* window() { return window_.get(); }
    void ToggleFullscreen();

    // Runs frames on real time until the engine is asked to quit.
    static void Run(Engine& engine);

private:
    void Pace(Engine& engine);

    Engine& engine_;
    SdlContext sdl_;
    WindowPtr window_;
    RendererPtr sdlRenderer_;
    std::unique_ptr<Renderer> renderer_;  // its textures go before their SDL renderer
    SdlEventTranslator events_;
    uint64_t frameStart_ = 0;
    bool vsync_ = false;
};

}  // namespace engine
