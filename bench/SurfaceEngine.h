#pragma once
// An engine that draws headless into the 1080 x 1920 software frame, as the benches measure it,
// with "bench/hull": a tank-like picture with a transparent margin, as real art has.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Engine.h"
#include "render/Renderer.h"
#include "render/SurfaceBackend.h"
#include "render/TextureCache.h"

namespace bench_support {

class SurfaceEngine {
public:
    explicit SurfaceEngine(const std::string& label) : engine_(Options(label)) {
        auto owned = std::make_unique<engine::SurfaceBackend>(engine_);
        backend_ = owned.get();
        engine_.SetBackend(std::move(owned));
        backend_->renderer()->textures().Generated("bench/hull", 128, 96, [](SDL_Surface* s) {
            SDL_Rect body{8, 16, s->w - 16, s->h - 32};
            SDL_FillRect(s, &body, SDL_MapRGBA(s->format, 0x4E, 0x6B, 0x3A, 255));
        });
    }

    engine::Engine& engine() { return engine_; }
    engine::SurfaceBackend& backend() { return *backend_; }

private:
    static engine::EngineOptions Options(const std::string& label) {
        engine::EngineOptions options;
        options.dataDir = std::filesystem::temp_directory_path() / ("kestrava-bench-" + label);
        options.logToStderr = false;
        return options;
    }

    engine::Engine engine_;
    engine::SurfaceBackend* backend_ = nullptr;
};

}  // namespace bench_support
