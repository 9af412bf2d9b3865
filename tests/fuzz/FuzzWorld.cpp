/*
 * Builds one engine with a profile store and a hand-driven cloud slot, and keeps it for the whole
 * process, so inputs don't pay for the setup again. A target calls Reset to get a known profile,
 * lets the store load something, then uses CheckGarage and CheckLog to test the result. Snapshots
 * taken before and after show whether a load changed the profile. Log lines gather in one shared
 * list, which Reset and CheckLog empty.
 */
#include "FuzzWorld.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "FuzzCheck.h"
#include "platform/Prefs.h"
#include "platform/PrefsFormat.h"
#include "support/StandAloneStore.h"

namespace fuzz {

namespace {

// The process id in the name keeps parallel runs apart, and removing the folder first clears what
// an earlier process with the same id left. With the error code, a missing /dev/shm gives false
// instead of an exception.
std::filesystem::path DataFolder() {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
    auto dir = base / ("kestrava-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

FuzzWorld& FuzzWorld::Get() {
    static FuzzWorld world;
    return world;
}

FuzzWorld::FuzzWorld()
    : catalogue_(std::make_shared<const Catalogue>(
          Catalogue::Load(std::filesystem::path(KESTRAVA_CONTENT_DIR) / "catalogue"))) {
    engine::EngineOptions options;
    options.dataDir = DataFolder();
    options.logToStderr = false;
    engine_ = std::make_unique<engine::Engine>(options);
    listener_ = engine_->log().Subscribe([this](const engine::LogEntry& e) { lines_.push_back(e); });
    // The names are registered with builders that do nothing, before the store is given the
    // catalogue and these templates.
    for (const TankKind& k : catalogue_->kinds) {
        for (const std::string* name : {&k.prefabUP, &k.prefabDown, &k.model, &k.dead}) {
            engine_->templates().Register(*name, [](engine::GameObject&) {});
        }
    }
    engine_->Build([&] {
        engine::GameObject& object = engine_->CreateGameObject("Storage");
        store_ = &object.AddComponent<Storage>();
        store_->LoadCatalogue(catalogue_, engine_->templates());
        cloud_ = &object.AddComponent<FuzzCloud>();
        store_->cloudSave = cloud_;
        testing_support::LinkToNothing(*store_);
    });
    // Lines logged during setup and this first frame are dropped, so they aren't checked as part
    // of the first input.
    engine_->RunFrame(0.01f);
    lines_.clear();
}

FuzzWorld::State FuzzWorld::Snapshot() const {
    State s;
    s.money = store_->PlayerMoney;
    s.tutorial = store_->Tutorial;
    // Tanks are recorded by address, so a garage rebuilt with equal tanks still differs from the
    // one before.
    for (const auto& t : store_->PlayerOwnedTanks) s.garage.push_back(t.get());
    for (const Contract& c : store_->SummerLevelStats) s.contracts.push_back(c.unlocked);
    s.stored = engine::PrefsFormat::Digest(engine_->prefs().values());
    return s;
}

void FuzzWorld::Reset(const std::vector<std::string>& garage) {
    engine_->prefs().DeleteAll();
    store_->PlayerMoney = 3500;
    store_->Tutorial = false;
    for (size_t c = 0; c < store_->SummerLevelStats.size(); ++c) {
        store_->SummerLevelStats[c].unlocked = catalogue_->contracts[c].unlocked;
    }
    store_->PlayerOwnedTanks.clear();
    for (const std::string& name : garage) {
        // The result of FindKind is dereferenced unchecked, so the names must be kinds in the
        // catalogue.
        store_->PlayerOwnedTanks.push_back(Catalogue::MakeTank(*catalogue_->FindKind(name), engine_->templates()));
    }
    lines_.clear();
}

void FuzzWorld::CheckGarage() const {
    const auto& garage = store_->PlayerOwnedTanks;
    FUZZ_CHECK(store_->PlayerMoney >= 0, "money below 0: " + std::to_string(store_->PlayerMoney));
    FUZZ_CHECK(garage.size() <= 24, "a garage of " + std::to_string(garage.size()) + " tanks");
    for (size_t i = 0; i < garage.size(); ++i) {
        FUZZ_CHECK(garage[i] != nullptr, "an empty garage slot");
        FUZZ_CHECK(!garage[i]->name.empty(), "a garage tank without a name");
        // Sameness is by record: two separate KV-1 tanks pass, one record held twice fails.
        FUZZ_CHECK(std::count(garage.begin(), garage.end(), garage[i]) == 1, "one tank in two garage slots");
    }
}

void FuzzWorld::CheckLog() {
    for (const auto& line : lines_) FUZZ_CHECK(OneLine(line.text), "a log line breaks: " + line.text);
    lines_.clear();
}

}  // namespace fuzz
