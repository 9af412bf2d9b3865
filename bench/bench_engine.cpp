// Cost of one headless engine frame with many objects carrying trivial hooks.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/Engine.h"

namespace {

class Ticker : public engine::Component {
public:
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    int updates = 0;
    int fixedUpdates = 0;
};

void BM_EngineFrame(benchmark::State& state) {
    engine::EngineOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "kestrava-bench-engine";
    options.logToStderr = false;
    engine::Engine e(options);
    const auto count = static_cast<int>(state.range(0));
    e.Build([&] {
        for (int i = 0; i < count; ++i) e.CreateGameObject("ticker").AddComponent<Ticker>();
    });
    e.RunFrame(0.02f);
    for (auto _ : state) {
        // One fixed step per frame, the engine's worst steady case at 50 frames a second.
        e.RunFrame(0.02f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
