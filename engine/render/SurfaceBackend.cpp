#include "render/SurfaceBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <system_error>

#include "core/Engine.h"
#include "render/Renderer.h"
#include "render/SceneRenderer.h"

namespace engine {

SurfaceBackend::SurfaceBackend(Engine& engine, bool drawEvery)
    : drawEveryFrame(drawEvery), engine_(engine), sdl_(true), gamepads_(engine.log()) {
    // ARGB8888 because SDL's fast blitters write that order; others take its slow generic path.
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(Renderer::kCanvasWidth),
                                                  static_cast<int>(Renderer::kCanvasHeight), 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
    if (!surface_) throw std::runtime_error(std::string("Cannot make the frame surface: ") + SDL_GetError());
    sdlRenderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!sdlRenderer_) throw std::runtime_error(std::string("Cannot make the software renderer: ") + SDL_GetError());
    renderer_ = std::make_unique<Renderer>(sdlRenderer_.get(), engine_.log());
    renderer_->SetFrameSurface(surface_.get());
}

SurfaceBackend::~SurfaceBackend() = default;

void SurfaceBackend::PollEvents(Engine& engine) {
    // The dummy driver sends no keys or pointer, but controllers, and Ctrl+C as a quit event;
    // draining also keeps SDL's queue from filling up over a long run.
    gamepads_.BeginFrame(engine.input(), engine.time().unscaledDeltaTime());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) engine.Quit();
        gamepads_.Apply(e, engine.input());
    }
}

void SurfaceBackend::Render(Engine&) {
    if (drawEveryFrame) DrawNow();
}

void SurfaceBackend::DrawNow() {
    renderer_->NextPass();
    SceneRenderer::DrawFrame(engine_, *renderer_);
    renderer_->EndFrame();
    ++framesDrawn_;
}

std::string SurfaceBackend::Screenshot(const std::filesystem::path& png) {
    DrawNow();
    if (png.has_parent_path()) {
        std::error_code ignored;
        std::filesystem::create_directories(png.parent_path(), ignored);
    }
    if (IMG_SavePNG(surface_.get(), png.c_str()) != 0) return "Cannot save " + png.string() + ": " + IMG_GetError();
    return {};
}

}  // namespace engine
