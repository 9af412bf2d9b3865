// One frame of 200 sprites, 60 labels and 30 widgets drawn with SDL's software renderer at
// 1080 x 1920, the way a busy screen of the game looks. Unchanged labels must rasterise nothing.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "SurfaceEngine.h"
#include "core/Engine.h"
#include "render/Camera.h"
#include "render/Renderer.h"
#include "render/Sprite.h"
#include "render/SurfaceBackend.h"
#include "render/TextureCache.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"
#include "ui/UiStyle.h"

namespace {

// Times repeated drawing of a scene that stays the same. The whole scene is built in one Build
// call and settled by two engine frames and one draw, then each iteration draws it again. No
// engine frame runs inside the loop, so the time is that of DrawNow and of reading one counter.
// That counter, the renderer's text renders, is summed after every draw and reported as a mean per
// iteration; above 0, labels are being rasterised again although nothing set their text or size.
void BM_SpritesLabelsWidgets(benchmark::State& state) {
    bench_support::SurfaceEngine stage("ui");
    engine::Engine& e = stage.engine();
    engine::SurfaceBackend& backend = stage.backend();

    e.Build([&] {
        e.CreateGameObject("Main Camera").AddComponent<engine::Camera>();
        auto& ground = e.CreateGameObject("ground").AddComponent<engine::Sprite>();
        ground.size = {5.625f, 10};
        ground.color = engine::Color::Hex(0x56663C);
        ground.sortingLayer = -1;
        // Counting starts at 1 because the ground is the first of the 200. Numbers 1 to 12 are
        // large, the other 187 small, and the turn cycles through eight angles in steps of 45
        // degrees.
        for (int i = 1; i < 200; ++i) {
            auto& s = e.CreateGameObject("sprite").AddComponent<engine::Sprite>();
            s.texture = "bench/hull";
            s.size = i < 13 ? engine::Vec2{1.1f, 0.8f} : engine::Vec2{0.25f, 0.18f};
            s.transform().localPosition = {std::fmod(i * 0.37f, 5.f) - 2.5f, std::fmod(i * 0.61f, 9.f) - 4.5f, 0};
            s.transform().localRotation = static_cast<float>((i * 45) % 360);
        }

        engine::GameObject& canvas = e.CreateGameObject("Canvas");
        canvas.AddComponent<engine::RectTransform>().SetRect(0, 0, 1080, 1920);
        canvas.AddComponent<engine::Canvas>();
        for (int i = 0; i < 30; ++i) {
            engine::GameObject& w = e.CreateGameObject("widget", &canvas);
            const int row = i / 3;
            // Three columns 336 apart and 312 wide leave gaps of 24 and a margin of 48 on both
            // sides: 48 + 2 * 336 + 312 = 1032 of 1080.
            w.AddComponent<engine::RectTransform>().SetRect(48.f + static_cast<float>(i % 3) * 336,
                                                            96.f + static_cast<float>(row) * 168, 312, 144);
            auto& image = w.AddComponent<engine::Image>();
            engine::UiStyle::MakeRounded(image, engine::UiStyle::kPrimary);
            if (i % 2 == 0) w.AddComponent<engine::Button>();
        }
        for (int i = 0; i < 60; ++i) {
            engine::GameObject& l = e.CreateGameObject("label", &canvas);
            const int row = i / 3;
            l.AddComponent<engine::RectTransform>().SetRect(48.f + static_cast<float>(i % 3) * 336,
                                                            120.f + static_cast<float>(row) * 84, 312, 72);
            auto& label = l.AddComponent<engine::Label>();
            label.text = "Label " + std::to_string(i) + " 540/720";
            label.fontSize = i % 2 ? 32 : 40;
        }
    });
    e.RunFrames(2);
    // The first draw happens outside the timed loop, so first-time work such as rasterising the
    // label texts does not count.
    backend.DrawNow();
    int textRenders = 0;
    for (auto _ : state) {
        backend.DrawNow();
        textRenders += backend.renderer()->textRendersThisFrame();
    }
    state.counters["textRendersPerFrame"] =
        benchmark::Counter(static_cast<double>(textRenders) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SpritesLabelsWidgets)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
