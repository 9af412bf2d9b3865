#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Backend.h"
#include "core/SdlPtr.h"
#include "platform/FramePacer.h"
#include "platform/Gamepads.h"
#include "render/FrameTrace.h"
#include "render/RedrawGate.h"
#include "render/SdlContext.h"
#include "render/SdlEventTranslator.h"

namespace engine {

class Renderer;

// A resizable "Kestrava" window; the canvas is letterboxed into it. F11 toggles fullscreen. Game
// controllers play through the keys they stand for.
//
// Fullscreen is a borderless window over the whole display, not SDL's fullscreen mode: under an X
// server with no window manager that mode leaves the window at its size while SDL reports (and
// lays out for) the whole screen, which cuts the menu off. A real resize is done by the server
// itself, with or without a window manager, so the size SDL reports is the one on screen.
class WindowBackend final : public Backend {
public:
    explicit WindowBackend(Engine& engine);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    void PollEvents(Engine& engine) override;
    // Draws and shows the frame when it differs from the one on screen (or input, an expose or a
    // resize came in), then sleeps out the rest of the frame at the target frame rate.
    void Render(Engine& engine) override;

    // Draws the current frame and saves the canvas part of the window as PNG; empty on success.
    std::string Screenshot(const std::filesystem::path& png) override;

    Renderer* renderer() override { return renderer_.get(); }
    SDL_Window* window() { return window_.get(); }
    void ToggleFullscreen();
    bool fullscreen() const override { return fullscreen_; }
    void SetFullscreen(bool on) override {
        if (on != fullscreen_) ToggleFullscreen();
    }
    const RedrawGate& redraws() const { return redraws_; }

    // Runs frames on real time until the engine is asked to quit.
    static void Run(Engine& engine);

private:
    Engine& engine_;
    SdlContext sdl_;
    Gamepads gamepads_;
    WindowPtr window_;
    RendererPtr sdlRenderer_;
    std::unique_ptr<Renderer> renderer_;  // its textures go before their SDL renderer
    SdlEventTranslator events_;
    RedrawGate redraws_;
    FramePacer pacer_;
    FrameTrace trace_;
    bool vsync_ = false;
    static constexpr int kTrimFrames = 60;  // the heap's free pages go back once a second
    int framesSinceTrim_ = 0;
    bool fullscreen_ = false;
    // The window's place and size before fullscreen, to go back to.
    int windowedX_ = 0, windowedY_ = 0, windowedW_ = 540, windowedH_ = 960;
};

}  // namespace engine
