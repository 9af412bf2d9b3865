#pragma once
// The real battle scene set up headless with the software renderer: the game's content and
// services, the starting team handed over for a contract, and the scene loaded and run until both
// teams stand on their slots. The frame bench and the battle-moments tool share it.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "audio/AudioSystem.h"
#include "battle/director/GameManager.h"
#include "battle/tank/TankScript.h"
#include "core/Engine.h"
#include "data/Storage.h"
#include "render/Renderer.h"
#include "render/SurfaceBackend.h"
#include "render/TextureCache.h"
#include "scenes/GameContent.h"
#include "scenes/battle/BattleHandOff.h"
#include "scenes/shell/Services.h"
#include "shell/SceneTable.h"

namespace bench_support {

class BattleStage {
public:
    explicit BattleStage(int level, uint64_t seed = 7, const std::string& label = "stage")
        : dataDir_(std::filesystem::temp_directory_path() / ("kestrava-" + label + "-" + std::to_string(::getpid()))),
          content_(content::LoadGameContent()) {
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        engine::EngineOptions options;
        options.dataDir = dataDir_;
        options.seed = seed;
        options.logToStderr = false;
        engine_ = std::make_unique<engine::Engine>(options);
        auto owned = std::make_unique<engine::SurfaceBackend>(*engine_);
        backend_ = owned.get();
        engine_->SetBackend(std::move(owned));
        // After the backend, which picks SDL's dummy sound driver.
        engine_->SetAudio(std::make_unique<engine::AudioSystem>(engine_->log()));
        backend_->renderer()->textures().SetRoot(content::ContentFolder());
        content_.Register(*engine_);
        content::BuildServices(*engine_, content_);
        engine_->RunFrame(0);
        Storage& st = *Storage::instance;
        content::BattleHandOff::HandOff(
            st, level, content::BattleHandOff::Team(st, *engine_, content::BattleHandOff::StartingTeamNames()));
        engine_->scenes().LoadScene(SceneTable::Index(SceneId::Battle));
        engine_->RunFrame(0);
        if (!GameManager::instance) throw std::runtime_error("the battle scene has no director");
    }
    ~BattleStage() {
        engine_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
    BattleStage(const BattleStage&) = delete;
    BattleStage& operator=(const BattleStage&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::SurfaceBackend& backend() { return *backend_; }
    engine::Audio& audio() { return engine_->audio(); }
    GameManager& director() { return *GameManager::instance; }

    // Runs until both sides have three tanks standing still on their slots (at most the given seconds).
    bool RunUntilDeployed(float maxSeconds = 15) {
        for (float t = 0; t < maxSeconds; t += engine_->options().frameTime) {
            if (Deployed()) return true;
            engine_->RunFrame(engine_->options().frameTime);
        }
        return Deployed();
    }

    bool Deployed() {
        GameManager& gm = director();
        if (gm.PlayerTanks.size() < 3 || gm.AITanks.size() < 3) return false;
        for (const auto* side : {&gm.PlayerTanks, &gm.AITanks}) {
            for (const auto& t : *side) {
                if (!t || t->ReachOrigin) return false;
            }
        }
        return true;
    }

private:
    std::filesystem::path dataDir_;
    content::GameContent content_;
    std::unique_ptr<engine::Engine> engine_;
    engine::SurfaceBackend* backend_ = nullptr;
};

}  // namespace bench_support
