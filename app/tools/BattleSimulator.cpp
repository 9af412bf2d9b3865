#include "BattleSimulator.h"

#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <utility>

#include "BattleProbe.h"
#include "battle/director/GameManager.h"
#include "core/Engine.h"
#include "data/Storage.h"
#include "scenes/battle/BattleHandOff.h"
#include "scenes/shell/Services.h"
#include "shell/SceneTable.h"

namespace tools {

namespace {

// SplitMix64's finaliser: every bit of the input reaches every bit of the output.
uint64_t SplitMix64(uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// A preferences folder of our own, so a simulation never touches the player's profile.
std::filesystem::path FreshDataDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("kestrava-sim-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

BattleSimulator::BattleSimulator(uint64_t seed, double timeCap, bool watched)
    : timeCap_(timeCap), seed_(seed), dataDir_(FreshDataDir()), content_(content::LoadGameContent(watched)) {
    engine::EngineOptions options;
    options.dataDir = dataDir_;
    options.seed = seed;
    options.logToStderr = false;
    options.frameTime = kFrameTime;
    options.watched = watched;
    engine_ = std::make_unique<engine::Engine>(options);
    logListener_ = engine_->log().Subscribe([this](const engine::LogEntry& entry) {
        if (entry.type == engine::LogType::Error || entry.type == engine::LogType::Exception) ++errorsLogged_;
    });
    content_.Register(*engine_);
    // Between battles: nothing of the last battle may still act on the hand-off of the next.
    idleScene_ = engine_->scenes().Register("Simulator idle", [](engine::Scene&) {});
    content::BuildServices(*engine_, content_);
    engine_->RunFrame(0);  // the store starts
    if (!Storage::instance) throw std::runtime_error("the profile store did not start");
    startupErrors_ = errorsLogged_;
}

BattleSimulator::~BattleSimulator() {
    logListener_.Disconnect();
    engine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

Storage& BattleSimulator::storage() {
    return *Storage::instance;
}

void BattleSimulator::SwitchTo(int sceneIndex) {
    engine_->scenes().LoadScene(sceneIndex);
    // No game time passes: the scene going out gets no fixed step, shell or timer in the switch.
    engine_->RunFrame(0);
}

uint64_t BattleSimulator::BattleSeed(uint64_t seed, int64_t index) {
    return SplitMix64(SplitMix64(seed) ^ static_cast<uint64_t>(index));
}

BattleResult BattleSimulator::PlayBattle(int64_t index, int level, const std::vector<std::string>& team,
                                         const TeamLoadout& loadout) {
    engine_->RestartClock();
    engine_->random().Seed(BattleSeed(seed_, index));
    return Play(level, team, loadout);
}

BattleResult BattleSimulator::Play(int level, const std::vector<std::string>& team, const TeamLoadout& loadout) {
    engine::Engine& e = *engine_;
    Storage& st = storage();
    TankList records = content::BattleHandOff::Team(st, e, team);
    loadout.Apply(records);
    content::BattleHandOff::HandOff(st, level, std::move(records));
    SwitchTo(SceneTable::Index(SceneId::Battle));
    GameManager* gm = GameManager::instance;
    if (!gm) throw std::runtime_error("the battle scene has no director");
    gm->AutoPlay(true);
    BattleProbe* probe = nullptr;
    e.Build([&] { probe = &e.CreateGameObject("Simulator probe").AddComponent<BattleProbe>(); });
    const engine::Ref<BattleProbe> watch(probe);

    const double start = e.time().fixedTime();
    while (watch && !watch->ended && e.time().fixedTime() - start < timeCap_) e.RunFrame(kFrameTime);

    BattleResult r;
    if (BattleProbe* p = watch.get()) {
        r.ended = p->ended;
        r.seconds = (p->ended ? p->endTime : e.time().fixedTime()) - start;
        r.shots = p->shots;
        r.playerTanksLost = p->PlayerTanksLost();
        r.computerTanksLost = p->ComputerTanksLost();
    }
    r.win = r.ended && st.win;
    r.kills = st.destroyed;

    SwitchTo(idleScene_);
    // Settled the way the battle's back button settles, so the store starts the next one clean.
    st.EndBattle(false);
    return r;
}

}  // namespace tools
