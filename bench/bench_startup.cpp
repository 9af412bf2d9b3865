// Start-up of the game, headless: from nothing to the first drawn frame of the main menu, the way
// the game app starts (engine, software frame, sound, catalogue and content, menu scene). A new
// data folder each time, so the profile is a first start's. Target: 150 ms median.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "audio/AudioSystem.h"
#include "core/Engine.h"
#include "render/Renderer.h"
#include "render/SurfaceBackend.h"
#include "render/TextureCache.h"
#include "scenes/GameContent.h"
#include "shell/SceneTable.h"
#include "ui/UiInput.h"

namespace {

// Seconds until the menu scene is the active one and one of its frames has been drawn; the
// shutdown afterwards is not counted.
double StartToFirstMenuFrame(const std::filesystem::path& dataDir) {
    const auto start = std::chrono::steady_clock::now();
    engine::EngineOptions options;
    options.dataDir = dataDir;
    options.logToStderr = false;
    engine::Engine engine(options);
    auto owned = std::make_unique<engine::SurfaceBackend>(engine, true);
    engine::SurfaceBackend& backend = *owned;
    engine.SetBackend(std::move(owned));
    engine.SetAudio(std::make_unique<engine::AudioSystem>(engine.log()));
    const content::GameContent gameContent = content::LoadGameContent();
    gameContent.Register(engine);
    backend.renderer()->textures().SetRoot(content::ContentFolder());
    engine::UiInput::Ensure(engine);
    engine.scenes().LoadScene(SceneTable::Index(SceneId::Menu));
    for (int frame = 0; frame < 10; ++frame) {
        const bool onMenu = engine.scenes().GetActiveScene().buildIndex() == SceneTable::Index(SceneId::Menu);
        const int drawn = backend.framesDrawn();
        engine.RunFrame(engine.options().frameTime);
        if (onMenu && backend.framesDrawn() > drawn) break;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_StartToFirstMenuFrame(benchmark::State& state) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "kestrava-bench-startup";
    int run = 0;
    for (auto _ : state) {
        const std::filesystem::path dir = root / std::to_string(run++);
        std::filesystem::remove_all(dir);
        state.SetIterationTime(StartToFirstMenuFrame(dir));
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_StartToFirstMenuFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
