#include "render/WindowBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "core/Engine.h"
#include "render/Renderer.h"
#include "render/SceneRenderer.h"
#include "render/TextureMaker.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {

// Pictures of megabytes come and go with every screen. glibc would serve them from its heap once
// one of them had been freed, and the heap keeps what a picture leaves (the resident size stays at
// its highest); a fixed threshold hands each back to the system when it goes.
void ReturnLargeBlocks() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

// The smaller looks made and dropped every second leave free pages all through the heap, which
// glibc gives back only from its top; this gives back the rest (half a millisecond or so).
void GiveBackFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// A scene's art is painted by two workers while the loading screen shows: at 1080 x 1920 the
// battle's takes them about 80 ms. More would finish sooner but hold more half-made pictures at
// once, the peak of the game's memory.
int ArtWorkers() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 2);
}

}  // namespace

WindowBackend::WindowBackend(Engine& engine) : engine_(engine), sdl_(false), gamepads_(engine.log()) {
    ReturnLargeBlocks();
    window_.reset(SDL_CreateWindow("Kestrava", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
    vsync_ = engine.time().vSync();
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, vsync_ ? "1" : "0");
    // SDL's software renderer drawing straight into the window's surface: our frames are flat 2D
    // copies and blends, which it draws for a fraction of the CPU of a GL driver without a GPU
    // (Mesa's llvmpipe), and it keeps that driver's ~90 MB out of the process. SDL_RENDER_DRIVER
    // and SDL_FRAMEBUFFER_ACCELERATION in the environment still choose another.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!sdlRenderer_) sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!sdlRenderer_) throw std::runtime_error(std::string("Cannot make a renderer: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_ = std::make_unique<Renderer>(sdlRenderer_.get(), engine.log());
    renderer_->maker().SetWorkers(ArtWorkers());
}

WindowBackend::~WindowBackend() = default;

// Fullscreen here is a borderless window laid over the display, not an SDL fullscreen mode. The
// windowed position and size are saved on the way in and restored on the way out.
void WindowBackend::ToggleFullscreen() {
    SDL_Window* w = window_.get();
    if (!fullscreen_) {
        SDL_Rect display{};
        const int index = SDL_GetWindowDisplayIndex(w);
        // An unknown display falls back to the first. If the bounds cannot be read, this returns
        // before anything has changed, so fullscreen_ still matches the window.
        if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &display) != 0) return;
        SDL_GetWindowPosition(w, &windowedX_, &windowedY_);
        SDL_GetWindowSize(w, &windowedW_, &windowedH_);
        SDL_SetWindowBordered(w, SDL_FALSE);
        SDL_SetWindowPosition(w, display.x, display.y);
        SDL_SetWindowSize(w, display.w, display.h);
        SDL_RaiseWindow(w);
    } else {
        SDL_SetWindowBordered(w, SDL_TRUE);
        SDL_SetWindowSize(w, windowedW_, windowedH_);
        SDL_SetWindowPosition(w, windowedX_, windowedY_);
    }
    fullscreen_ = !fullscreen_;
    // The letterbox follows the size the window has now, not the one asked for.
    renderer_->UpdateLayout();
}

void WindowBackend::PollEvents(Engine& engine) {
    // The letterbox must match the window as it is now, before pointer positions are mapped.
    renderer_->UpdateLayout();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    const Vec2 toPixels{ww > 0 ? static_cast<float>(renderer_->outputWidth()) / static_cast<float>(ww) : 1.f,
                        wh > 0 ? static_cast<float>(renderer_->outputHeight()) / static_cast<float>(wh) : 1.f};
    gamepads_.BeginFrame(engine.input(), engine.time().unscaledDeltaTime());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (gamepads_.Apply(e, engine.input())) continue;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) {
            renderer_->UpdateLayout();
        }
        if (SdlEventTranslator::NeedsRedraw(e)) redraws_.Force();
        events_.Apply(e, engine, *renderer_, toPixels);
    }
}

void WindowBackend::Render(Engine& engine) {
    if (engine.time().vSync() != vsync_) {
        vsync_ = engine.time().vSync();
        SDL_RenderSetVSync(sdlRenderer_.get(), vsync_ ? 1 : 0);
    }
    const bool drew = redraws_.DrawIfChanged(engine, *renderer_);
    if (drew) renderer_->EndFrame();
    if (trace_.on()) trace_.WorkDone(drew, engine.scenes().GetActiveScene().name());
    if (++framesSinceTrim_ >= kTrimFrames) {
        framesSinceTrim_ = 0;
        GiveBackFreePages();
    }
    pacer_.EndFrame(engine.time().targetFrameRate());
    trace_.Woke();
}

std::string WindowBackend::Screenshot(const std::filesystem::path& png) {
    renderer_->NextPass();
    SceneRenderer::DrawFrame(engine_, *renderer_);
    SDL_RenderFlush(sdlRenderer_.get());
    const RectF px = renderer_->canvasPixels();
    const SDL_Rect area{static_cast<int>(px.x), static_cast<int>(px.y), static_cast<int>(px.w), static_cast<int>(px.h)};
    const SurfacePtr shot{SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!shot) return std::string("Cannot make a screenshot surface: ") + SDL_GetError();
    if (SDL_RenderReadPixels(sdlRenderer_.get(), &area, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
        return std::string("Cannot read the window's pixels: ") + SDL_GetError();
    }
    if (png.has_parent_path()) {
        std::error_code ignored;
        std::filesystem::create_directories(png.parent_path(), ignored);
    }
    if (IMG_SavePNG(shot.get(), png.c_str()) != 0) return "Cannot save " + png.string() + ": " + IMG_GetError();
    return {};
}

// Time is measured from one frame's start to the next, so whatever a frame spends waiting is part
// of the following delta. The first delta is close to zero.
void WindowBackend::Run(Engine& engine) {
    uint64_t last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!engine.quitRequested()) {
        const uint64_t now = SDL_GetPerformanceCounter();
        engine.RunFrame(static_cast<float>(static_cast<double>(now - last) / freq));
        last = now;
    }
}

}  // namespace engine
