// One frame of a full battle drawn with SDL's software renderer at 1080 x 1920 on the real battle
// scene: six tanks with their bars and icons, shells in flight from both sides, a burning tank, a
// smoke screen, the field's dressing and the screen's buttons. The game's budget is 8 ms (median);
// the target is 2 ms, 3 ms played on. On a shared x86-64 machine with AVX2 it takes about 1.8 ms
// (2.1 ms before the field's tiles stood in for the clear, 2.0 ms before a popup's outline was
// baked into its text), 2.6 ms played on (4.1 ms before fading and turned copies were made
// cheaper, 3.4 ms before popups were one copy each and turned copies took eight pixels a step).
#include <benchmark/benchmark.h>

#include "BusyMoment.h"
#include "render/SceneRenderer.h"

namespace {

using bench_support::BattleStage;

void BM_BattleFrame(benchmark::State& state) {
    BattleStage stage(1, 7, "bench-battle-frame");
    bench_support::StageBusyMoment(stage);
    engine::SurfaceBackend& backend = stage.backend();
    // Art is rasterised on first use and steady looks are made over the next frames, as in play.
    for (int i = 0; i < 4; ++i) backend.DrawNow();
    const double drawables = static_cast<double>(engine::SceneRenderer::Collect(stage.engine()).size());
    for (auto _ : state) backend.DrawNow();
    const engine::DrawStats& d = backend.renderer()->stats();
    state.counters["drawables"] = drawables;
    state.counters["copies"] = d.cachedCopies + d.plainCopies + d.tintedCopies + d.scaledCopies + d.rotatedCopies;
    state.counters["scaled"] = d.scaledCopies;
    state.counters["rotated"] = d.rotatedCopies;
    state.counters["blendMpx"] = static_cast<double>(d.blendedPixels) / 1e6;
    state.counters["opaqueMpx"] = static_cast<double>(d.opaquePixels) / 1e6;
    state.counters["cleared"] = d.clearSkipped ? 0 : 1;
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same moment played on for two seconds, one frame drawn after each step: the shells fly and
// burst, the smoke and flames change size and colour every frame, as in a real battle. Only the
// drawing is timed.
void BM_BattleFramePlaying(benchmark::State& state) {
    BattleStage stage(1, 7, "bench-battle-playing");
    bench_support::StageBusyMoment(stage);
    stage.engine().time().SetTimeScale(1);
    engine::SurfaceBackend& backend = stage.backend();
    backend.DrawNow();
    const float dt = stage.engine().options().frameTime;
    for (auto _ : state) {
        state.PauseTiming();
        stage.engine().RunFrame(dt);
        state.ResumeTiming();
        backend.DrawNow();
    }
    const engine::DrawStats& d = backend.renderer()->stats();
    state.counters["scaled"] = d.scaledCopies;
    state.counters["blendMpx"] = static_cast<double>(d.blendedPixels) / 1e6;
    state.counters["cleared"] = d.clearSkipped ? 0 : 1;
}
BENCHMARK(BM_BattleFramePlaying)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
