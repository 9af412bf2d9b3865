#pragma once
#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/Engine.h"
#include "core/Log.h"
#include "core/SdlPtr.h"
#include "platform/Input.h"
#include "render/Renderer.h"
#include "support/TestEngine.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/UiDrawContext.h"

namespace ui_test {

// A software renderer over a 1080 x 1920 surface, so canvas units are pixels.
// Declare it before the Engine: textures made for widgets must go before the renderer does.
struct SoftwareScreen {
    engine::Log log;
    engine::SurfacePtr frame;
    engine::RendererPtr sdl;
    std::unique_ptr<engine::Renderer> renderer;  // its textures go before their SDL renderer
    SDL_Surface* surface = nullptr;

    explicit SoftwareScreen(int w = 1080, int h = 1920) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        log.SetEchoToStderr(false);
        frame.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        surface = frame.get();
        sdl.reset(SDL_CreateSoftwareRenderer(surface));
        renderer = std::make_unique<engine::Renderer>(sdl.get(), log);
    }
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    // One frame: black background, then the canvas's widgets.
    void Draw(engine::Canvas& canvas) {
        renderer->BeginFrame(engine::Color::Black());
        {
            engine::UiDrawContext ctx(*renderer);
            canvas.DrawWidgets(ctx);
        }
        renderer->EndFrame();
    }
    SDL_Color Pixel(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y * surface->pitch);
        const Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
        SDL_Color c;
        SDL_GetRGBA(v, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    bool Lit(int x, int y) const {
        SDL_Color c = Pixel(x, y);
        return c.r + c.g + c.b > 3 * 128;
    }
};

// Runs the input a test gives it at the point of the frame where the platform's events arrive.
class ScriptedInputBackend final : public engine::Backend {
public:
    std::function<void(engine::Input&)> next;
    void PollEvents(engine::Engine& e) override {
        if (next) {
            auto feed = std::move(next);
            next = nullptr;
            feed(e.input());
        }
    }
    void Render(engine::Engine&) override {}
};

// An engine with one screen canvas and helpers to add UI objects to it.
struct UiScene {
    engine::Engine engine{testing_support::QuietOptions("ui")};
    ScriptedInputBackend* input = nullptr;
    engine::GameObject* root = nullptr;
    engine::Canvas* canvas = nullptr;

    UiScene() {
        auto backend = std::make_unique<ScriptedInputBackend>();
        input = backend.get();
        engine.SetBackend(std::move(backend));
        std::tie(root, canvas) = AddCanvas("Canvas", 0);
    }
    std::pair<engine::GameObject*, engine::Canvas*> AddCanvas(const std::string& name, int order) {
        engine::GameObject& o = engine.CreateGameObject(name);
        auto& c = o.AddComponent<engine::Canvas>();
        c.sortingOrder = order;
        return {&o, &c};
    }
    // An object with a RectTransform placed at x, y, w, h inside the parent.
    engine::GameObject& Add(const std::string& name, engine::GameObject* parent, float x, float y, float w, float h) {
        engine::GameObject& o = engine.CreateGameObject(name, parent ? parent : root);
        o.AddComponent<engine::RectTransform>().SetRect(x, y, w, h);
        return o;
    }
    void Frame(std::function<void(engine::Input&)> feed = {}) {
        input->next = std::move(feed);
        engine.RunFrame(1.f / 60);
    }
};

}  // namespace ui_test
