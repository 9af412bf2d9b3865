#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "core/Backend.h"
#include "core/SdlPtr.h"
#include "platform/Gamepads.h"
#include "render/SdlContext.h"

namespace engine {

class Renderer;

// Headless: no window, game controllers taken as in a window (a script plugs in a virtual one); SDL's software renderer
// draws into a 1080 x 1920 RGBA surface, every frame or only when a screenshot is asked for.
class SurfaceBackend final : public Backend {
public:
    explicit SurfaceBackend(Engine& engine, bool drawEveryFrame = false);
    ~SurfaceBackend() override;
    SurfaceBackend(const SurfaceBackend&) = delete;
    SurfaceBackend& operator=(const SurfaceBackend&) = delete;

    void PollEvents(Engine& engine) override;
    void Render(Engine& engine) override;

    // Draws the current frame and saves it as PNG; empty on success, else what went wrong.
    std::string Screenshot(const std::filesystem::path& png) override;
    // Draws the current frame into the surface now.
    void DrawNow();

    Renderer* renderer() override { return renderer_.get(); }
    SDL_Surface* surface() { return surface_.get(); }
    bool drawEveryFrame;
    int framesDrawn() const { return framesDrawn_; }
    const Gamepads& gamepads() const { return gamepads_; }

private:
    Engine& engine_;
    SdlContext sdl_;
    Gamepads gamepads_;
    SurfacePtr surface_;
    RendererPtr sdlRenderer_;
    std::unique_ptr<Renderer> renderer_;  // its textures go before their SDL renderer
    int framesDrawn_ = 0;
};

}  // namespace engine
