// Cost of drawing one frame of a battle-sized scene with SDL's software renderer at 1080 x 1920.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "SurfaceEngine.h"
#include "core/Engine.h"
#include "render/Camera.h"
#include "render/PixelBlend.h"
#include "render/Sprite.h"
#include "render/SurfaceBackend.h"
#include "render/TextureCache.h"

namespace {

void BM_SpriteFrame(benchmark::State& state) {
    bench_support::SurfaceEngine stage("render");
    engine::Engine& e = stage.engine();
    engine::SurfaceBackend& backend = stage.backend();

    const auto count = static_cast<int>(state.range(0));
    const bool rotated = state.range(1) != 0;
    e.Build([&] {
        e.CreateGameObject("Main Camera").AddComponent<engine::Camera>();
        for (int i = 0; i < count; ++i) {
            auto& s = e.CreateGameObject("sprite").AddComponent<engine::Sprite>();
            s.texture = "bench/hull";
            s.size = {1.1f, 0.8f};
            s.color = engine::Color{1, 1, 1, i % 3 == 0 ? 0.8f : 1.f};
            s.sortingOrder = i % 4;
            // Spread over the visible field (about 5.6 x 10 world units).
            s.transform().localPosition = {std::fmod(i * 0.37f, 5.f) - 2.5f, std::fmod(i * 0.61f, 9.f) - 4.5f, 0};
            if (rotated) s.transform().localRotation = static_cast<float>((i * 37) % 360);
        }
    });
    backend.DrawNow();
    for (auto _ : state) backend.DrawNow();
    state.counters["cachedLooks"] = backend.renderer()->cachedLooks();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SpriteFrame)
    ->ArgNames({"sprites", "rotated"})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// What a battle screen holds: the ground across the whole canvas, six tanks (hull and turret), a
// few shells with trails of dots, track marks, icons, smoke and spark particles; 200 sprites.
void BM_BattleFrame(benchmark::State& state) {
    bench_support::SurfaceEngine stage("render");
    engine::Engine& e = stage.engine();
    engine::SurfaceBackend& backend = stage.backend();
    auto& textures = backend.renderer()->textures();
    textures.Generated("bench/ground", 64, 128,
                       [](SDL_Surface* s) { SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0x5A, 0x55, 0x3C, 255)); });

    struct Kind {
        int count;
        engine::Vec2 size;
        float alpha;
        bool turning;  // a new angle every frame, as an aiming turret has
    };
    const Kind kinds[] = {{1, {5.625f, 10}, 1, false},       // ground
                          {6, {1.1f, 0.8f}, 1, false},       // hulls
                          {6, {0.9f, 0.35f}, 1, true},       // turrets
                          {4, {0.15f, 0.3f}, 1, true},       // shells
                          {90, {0.25f, 0.1f}, 0.6f, false},  // track marks
                          {33, {0.35f, 0.35f}, 1, false},    // status icons
                          {60, {0.2f, 0.2f}, 0.8f, false}};  // particles
    std::vector<engine::Sprite*> turning;
    int i = 0;
    e.Build([&] {
        e.CreateGameObject("Main Camera").AddComponent<engine::Camera>();
        for (const Kind& k : kinds) {
            for (int n = 0; n < k.count; ++n, ++i) {
                auto& s = e.CreateGameObject("sprite").AddComponent<engine::Sprite>();
                s.texture = i == 0 ? "bench/ground" : "bench/hull";
                s.size = k.size;
                s.color = engine::Color{1, 1, 1, k.alpha};
                s.sortingOrder = i == 0 ? -1 : 0;
                if (i > 0) {
                    s.transform().localPosition = {std::fmod(i * 0.37f, 5.f) - 2.5f, std::fmod(i * 0.61f, 9.f) - 4.5f,
                                                   0};
                    s.transform().localRotation = static_cast<float>((i * 37) % 360);
                }
                if (k.turning) turning.push_back(&s);
            }
        }
    });
    backend.DrawNow();
    float aim = 0;
    for (auto _ : state) {
        aim += 1.5f;
        for (engine::Sprite* s : turning) s->transform().localRotation = aim;
        backend.DrawNow();
    }
    state.counters["cachedLooks"] = backend.renderer()->cachedLooks();
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One turret-sized sprite (170 x 68, as drawn: clear round it, a translucent rim, solid inside)
// turned a little further each time and blended into a 1080-wide frame, one pixel at a time or
// eight; tinted as a hit tank flashes, or not.
void BM_TurnedCopy(benchmark::State& state) {
    const bool wide = state.range(0) != 0, tinted = state.range(1) != 0;
    constexpr int kSw = 170, kSh = 68, kPitch = 1080, kFrameH = 400;
    std::vector<uint32_t> src(static_cast<size_t>(kSw * kSh)), frame(static_cast<size_t>(kPitch * kFrameH));
    for (int y = 0; y < kSh; ++y) {
        for (int x = 0; x < kSw; ++x) {
            const int edge = std::min({x, y, kSw - 1 - x, kSh - 1 - y});
            const uint32_t alpha = edge < 4 ? 0 : edge < 6 ? 0x80 : 0xFF;
            src[static_cast<size_t>(y) * kSw + x] = alpha << 24 | (static_cast<uint32_t>(x * 7 + y * 13) & 0xFFFFFF);
        }
    }
    for (uint32_t& p : frame) p = 0xFF5A553Cu;
    engine::RotatedCopy copy{.src = src.data(),
                             .srcPitch = kSw,
                             .sx = 0,
                             .sy = 0,
                             .sw = kSw,
                             .sh = kSh,
                             .cx = 540.3f,
                             .cy = 200.6f,
                             .w = kSw,
                             .h = kSh,
                             .angle = 0,
                             .flipX = false,
                             .flipY = false,
                             .tint = tinted ? 0xFFFF8080u : 0xFFFFFFFFu};
    auto draw = wide ? &engine::DrawArgbRotated : &engine::DrawArgbRotatedNarrow;
    for (auto _ : state) {
        copy.angle += 1.5f;
        draw(copy, frame.data(), kPitch, 0, 0, kPitch, kFrameH, true);
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetItemsProcessed(state.iterations() * kSw * kSh);
}
BENCHMARK(BM_TurnedCopy)->ArgNames({"wide", "tinted"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
