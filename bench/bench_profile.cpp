// Saving and loading a full profile: 24 upgraded tanks and the 30 contracts, as the game does
// when it goes to the background, after a battle and at start. The game's budget is 1 ms on the
// game thread for a save: the file is written by a background writer (BM_SaveGameInBackground);
// BM_SaveGameWithFlush is the same save written on the calling thread, fsyncs and all.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/Storage.h"
#include "platform/Prefs.h"
#include "scenes/GameContent.h"
#include "scenes/menu/MenuConquestLink.h"
#include "shell/ShellServicesLink.h"

namespace {

// One engine on a data folder of its own with a started store holding a full garage.
class FullProfile {
public:
    explicit FullProfile(bool backgroundSaves = false) : engine_(Options(backgroundSaves)) {
        catalogue_ = std::make_shared<const Catalogue>(Catalogue::Load(content::ContentFolder() / "catalogue"));
        engine_.Build([&] {
            store_ = &engine_.CreateGameObject("Storage").AddComponent<Storage>();
            store_->LoadCatalogue(catalogue_, engine_.templates());
            // The game's own links, with no map or sound service in this world to reach.
            store_->conquestLink = store_->gameObject().AddComponent<content::MenuConquestLink>();
            store_->shellLink = store_->gameObject().AddComponent<ShellServicesLink>();
        });
        engine_.RunFrame(0.01f);
        for (int i = 0; i < 24; ++i) {
            const TankKind& kind = catalogue_->kinds[static_cast<size_t>(i) % catalogue_->kinds.size()];
            auto tank = Catalogue::MakeTank(kind, engine_.templates());
            tank->h_upgrade_level = 1 + i % 5;
            tank->perk1 = "smoke";
            tank->ReloadTime *= 0.97f;
            store_->PlayerOwnedTanks.push_back(tank);
        }
        for (auto& contract : store_->SummerLevelStats) contract.unlocked = true;
        store_->PlayerMoney = 123456;
    }
    ~FullProfile() {
        std::error_code ignored;
        std::filesystem::remove_all(engine_.options().dataDir, ignored);
    }

    engine::Engine& engine() { return engine_; }
    Storage& store() { return *store_; }

private:
    static engine::EngineOptions Options(bool backgroundSaves) {
        engine::EngineOptions options;
        options.backgroundSaves = backgroundSaves;
        options.dataDir = std::filesystem::temp_directory_path() / "kestrava-bench-profile";
        options.logToStderr = false;
        return options;
    }

    engine::Engine engine_;
    std::shared_ptr<const Catalogue> catalogue_;
    Storage* store_ = nullptr;
};

// The keys into the preferences store, without the disk.
void BM_SaveGameKeys(benchmark::State& state) {
    FullProfile profile;
    for (auto _ : state) profile.store().WriteProfileKeys();
}
BENCHMARK(BM_SaveGameKeys)->Unit(benchmark::kMicrosecond);

// SaveGame(false, false) as the background and quit moments run it: the keys and the file.
void BM_SaveGameWithFlush(benchmark::State& state) {
    FullProfile profile;
    for (auto _ : state) profile.store().SaveGame(false, false);
}
BENCHMARK(BM_SaveGameWithFlush)->Unit(benchmark::kMicrosecond);

// The same save as the game makes it: what the game thread spends before going on with its
// frame (the keys, the file's text, handing it to the writer).
void BM_SaveGameInBackground(benchmark::State& state) {
    FullProfile profile(true);
    for (auto _ : state) profile.store().SaveGame(false, false);
    if (!profile.engine().prefs().WaitForBackgroundSaves()) state.SkipWithError("a background save failed");
}
BENCHMARK(BM_SaveGameInBackground)->Unit(benchmark::kMicrosecond);

// The profile as the store reads it at start, from the keys in memory.
void BM_LoadProfile(benchmark::State& state) {
    FullProfile profile;
    profile.store().WriteProfileKeys();
    for (auto _ : state) {
        profile.store().PlayerOwnedTanks.clear();
        profile.store().LoadProfile();
        benchmark::DoNotOptimize(profile.store().PlayerOwnedTanks.data());
    }
    if (profile.store().PlayerOwnedTanks.size() != 24) state.SkipWithError("the garage did not load whole");
}
BENCHMARK(BM_LoadProfile)->Unit(benchmark::kMicrosecond);

// The preferences file read back as the next run starts, parse included.
void BM_ReadPrefsFile(benchmark::State& state) {
    FullProfile profile;
    profile.store().SaveGame(false, false);
    const auto file = profile.engine().prefs().file();
    for (auto _ : state) {
        engine::Prefs prefs(profile.engine().log(), file);
        benchmark::DoNotOptimize(&prefs);
    }
}
BENCHMARK(BM_ReadPrefsFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
