/*
 * Lets rendering tests draw offscreen and check single pixels. Drawing goes either straight
 * through a renderer over a bare software surface or through a whole engine with a surface
 * backend. Both routes end in the same pixel reader, whose integer colours are compared, within a
 * tolerance, with expected values worked out from engine colours. Drawing has to be run before a
 * read, and some of the readers do that themselves.
 */
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/Log.h"
#include "core/SdlPtr.h"
#include "render/Renderer.h"
#include "render/SdlContext.h"
#include "render/SurfaceBackend.h"
#include "render/TextureCache.h"
#include "support/TestEngine.h"

namespace render_test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// The surface must have 32-bit pixels, since each is read as one uint32_t. A point off the surface
// records a non-fatal failure and yields all zeros, so the test runs on.
inline Rgba PixelAt(SDL_Surface* s, int x, int y) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) {
        ADD_FAILURE() << "pixel " << x << "," << y << " is off the surface";
        return {};
    }
    SDL_LockSurface(s);
    // The pitch counts bytes and may include padding, so the row is found through a byte pointer
    // before x indexes whole pixels.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y * s->pitch);
    const uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
    SDL_UnlockSurface(s);
    uint8_t r, g, b, a;
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

// Colour channels within a rounding step or two of what blending should give.
inline ::testing::AssertionResult Near(Rgba got, Rgba want, int tolerance = 3) {
    // Alpha is not compared. With the default tolerance a channel off by 3 passes and one off by 4
    // fails.
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b)) {
        return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r
                                             << "," << want.g << "," << want.b << ")";
    }
    return ::testing::AssertionSuccess();
}

// Source-over blending on an opaque base, so below.a is ignored: white at alpha 0.5 over black
// gives 127.5, rounded to 128.
inline Rgba Over(engine::Color top, Rgba below) {
    auto mix = [&](float c, int b) { return static_cast<int>(std::lround(c * 255 * top.a + b * (1 - top.a))); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 255};
}

// Drops the colour's alpha; blend translucent colours with Over instead.
inline Rgba ToRgba(engine::Color c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255)), 255};
}

// A software renderer over a surface of any size, for drawing without an engine.
class SurfaceTarget {
public:
    SurfaceTarget(int w, int h) : sdl_(true) {
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        sdlRenderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        renderer_ = std::make_unique<engine::Renderer>(sdlRenderer_.get(), log_);
    }
    SurfaceTarget(const SurfaceTarget&) = delete;
    SurfaceTarget& operator=(const SurfaceTarget&) = delete;

    engine::Renderer& renderer() { return *renderer_; }
    engine::Log& log() { return log_; }
    // Runs the queued drawing, then reads a pixel.
    Rgba At(int x, int y) {
        renderer_->EndFrame();
        return PixelAt(surface_.get(), x, y);
    }
    SDL_Surface* surface() { return surface_.get(); }

private:
    // Members are destroyed in reverse order, so the context and log, declared first, outlive
    // everything built after them.
    engine::SdlContext sdl_;
    engine::Log log_;
    engine::SurfacePtr surface_;
    engine::RendererPtr sdlRenderer_;
    std::unique_ptr<engine::Renderer> renderer_;  // its textures go before their SDL renderer
};

// An engine drawing headless into its 1080 x 1920 surface.
class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() : engine_(testing_support::QuietOptions("render")) {
        auto backend = std::make_unique<engine::SurfaceBackend>(engine_);
        // Taken before the move, which empties the unique_ptr; the engine then owns the backend.
        backend_ = backend.get();
        engine_.SetBackend(std::move(backend));
        engine_.log().SetEchoToStderr(false);
    }
    Rgba DrawAndRead(int x, int y) {
        backend_->DrawNow();
        return PixelAt(backend_->surface(), x, y);
    }
    // Draws nothing: it sees what the last draw left, so several points of one frame can be
    // checked after a single DrawAndRead.
    Rgba Read(int x, int y) { return PixelAt(backend_->surface(), x, y); }
    engine::TextureCache& textures() { return backend_->renderer()->textures(); }
    // A plain white generated texture under a key, as game art drawn by code would be.
    std::string WhiteKey() {
        textures().Generated("test/white", 8, 8, [](SDL_Surface* s) {
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        });
        return "test/white";
    }

    engine::Engine engine_;
    engine::SurfaceBackend* backend_ = nullptr;
};

inline const Rgba kBackground{0x1E, 0x24, 0x20, 255};

}  // namespace render_test
