// The dressed battlefield alone, drawn with SDL's software renderer at 1080 x 1920 once the
// spawners have filled it: the scrolling field, earth, ground cover, obstacles, crushed scenery.
// What the dressing adds to a battle frame; BM_BareField is the flat ground it covers.
#include <benchmark/benchmark.h>

#include "SurfaceEngine.h"
#include "core/Engine.h"
#include "render/Camera.h"
#include "render/Sprite.h"
#include "render/SurfaceBackend.h"
#include "scenes/battle/BattleDressing.h"

namespace {

void Frame(benchmark::State& state, bool dressed) {
    bench_support::SurfaceEngine stage("dressing");
    engine::Engine& e = stage.engine();
    engine::SurfaceBackend& backend = stage.backend();
    e.Build([&] {
        e.CreateGameObject("Main Camera").AddComponent<engine::Camera>().orthographicSize = 5;
        if (dressed) {
            content::BuildBattleDressing(e);
        } else {
            // The battle's flat ground under the whole camera, for comparison.
            auto& ground = e.CreateGameObject("Ground").AddComponent<engine::Sprite>();
            ground.size = {7, 12};
            ground.color = engine::Color::Hex(0x56663C);
        }
    });
    e.RunFor(30);  // the field fills and the first looks are rasterised
    backend.DrawNow();
    for (auto _ : state) {
        e.RunFrame(e.options().frameTime);
        backend.DrawNow();
    }
}
void BM_BareField(benchmark::State& state) {
    Frame(state, false);
}
void BM_DressedField(benchmark::State& state) {
    Frame(state, true);
}
BENCHMARK(BM_BareField)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DressedField)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
