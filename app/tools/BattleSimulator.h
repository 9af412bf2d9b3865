#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TeamLoadout.h"
#include "core/Event.h"
#include "scenes/GameContent.h"

class Storage;

namespace engine {
class Engine;
}

namespace tools {

// How one simulated battle went.
struct BattleResult {
    // The director declared the end before the time cap.
    bool ended = false;
    bool win = false;
    // Game seconds from the scene load to the end (or to the cap).
    double seconds = 0;
    int shots = 0;
    // Computer tanks destroyed, as the profile store counted them.
    int kills = 0;
    int playerTanksLost = 0;
    int computerTanksLost = 0;

    bool operator==(const BattleResult&) const = default;
};

// Plays whole autoplay battles on the real battle scene, headless, one after another on one
// engine. The content, the engine and the profile store are built once and kept for every battle.
class BattleSimulator {
public:
    // Game seconds per frame: the engine's cap on a frame, so each frame does as many fixed steps
    // as it may.
    static constexpr float kFrameTime = 1.f / 3.f;
    // A battle still going after this much game time is reported as stuck.
    static constexpr double kDefaultTimeCap = 3600;

    // Nobody watches by default: what only a screen or a speaker needs (tap areas, track marks,
    // scenery that touches nothing, the sounds) is left out, and the battles play the same.
    explicit BattleSimulator(uint64_t seed, double timeCap = kDefaultTimeCap, bool watched = false);
    ~BattleSimulator();
    BattleSimulator(const BattleSimulator&) = delete;
    BattleSimulator& operator=(const BattleSimulator&) = delete;

    // One battle: contract level 1..30, or a siege (-1 easy, -2 medium, -3 hard), with fresh records
    // of the named kinds, upgraded and given perks as the loadout says. Throws std::invalid_argument
    // for a level or a name the catalogue lacks.
    BattleResult Play(int level, const std::vector<std::string>& team, const TeamLoadout& loadout = {});
    // Battle number `index` of a run: the clock starts again from zero and the game's random numbers
    // from a stream of their own, BattleSeed(seed, index), so the battle plays the same whichever
    // battles this engine played before it (or whether it played any).
    BattleResult PlayBattle(int64_t index, int level, const std::vector<std::string>& team,
                            const TeamLoadout& loadout = {});
    // The seed of battle `index`'s random stream: a SplitMix64 mix of the run's seed and the index.
    static uint64_t BattleSeed(uint64_t seed, int64_t index);

    // The cap for the battles from now on.
    void SetTimeCap(double seconds) { timeCap_ = seconds; }
    double timeCap() const { return timeCap_; }

    engine::Engine& engine() { return *engine_; }
    Storage& storage();
    // Error-level log lines heard since start (content problems show up here).
    int errorsLogged() const { return errorsLogged_; }
    // Of those, the ones heard while the simulator started (the same in every process of a run).
    int startupErrors() const { return startupErrors_; }

private:
    void SwitchTo(int sceneIndex);

    double timeCap_;
    uint64_t seed_;
    std::filesystem::path dataDir_;
    content::GameContent content_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Connection logListener_;
    int idleScene_ = -1;
    int errorsLogged_ = 0;
    int startupErrors_ = 0;
};

}  // namespace tools
