// One frame of a full battle drawn with SDL's software renderer at 1080 x 1920 on the real battle
// scene: six tanks with their bars and icons, shells in flight from both sides, a burning tank, a
// smoke screen, the field's dressing and the screen's buttons. The game's budget is 8 ms (median).
#include <benchmark/benchmark.h>

#include "BattleStage.h"
#include "battle/ShotResult.h"
#include "render/SceneRenderer.h"

namespace {

using bench_support::BattleStage;

// Brings the battle to a busy moment and freezes it there, so every iteration draws the same frame.
void StageBusyMoment(BattleStage& s) {
    s.RunUntilDeployed();
    GameManager& gm = s.director();
    for (size_t i = 0; i < 3; ++i) {
        // Shells that can end nobody's turn, so the moment stays as staged.
        gm.PlayerTanks[i]->TakeShoot(ToByte(ShotResult::Hit), 40, gm.AITanks[2 - i], false, "none");
        gm.AITanks[i]->TakeShoot(ToByte(ShotResult::Hit), 40, gm.PlayerTanks[i], false, i == 1 ? "fire" : "none");
    }
    gm.AITanks[0]->PutInFire();
    gm.PlayerTanks[2]->ThrowSmoke();
    gm.PlayerTanks[0]->SetFocused();
    // The shells leave the guns 2 s after the order; 0.3 s later they are mid-field.
    s.engine().RunFor(2.3f);
    s.engine().time().SetTimeScale(0);
    s.engine().RunFrames(2);
}

void BM_BattleFrame(benchmark::State& state) {
    BattleStage stage(1, 7, "bench-battle-frame");
    StageBusyMoment(stage);
    engine::SurfaceBackend& backend = stage.backend();
    backend.DrawNow();  // art is rasterised on first use
    const double drawables = static_cast<double>(engine::SceneRenderer::Collect(stage.engine()).size());
    for (auto _ : state) backend.DrawNow();
    state.counters["drawables"] = drawables;
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
