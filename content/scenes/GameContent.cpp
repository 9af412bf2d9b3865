#include "scenes/GameContent.h"

#include <cstdlib>

#include "audio/SoundSynth.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/TankTemplates.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/shell/LoadingScene.h"
#include "shell/LoadingSellect.h"

namespace content {

std::filesystem::path ContentFolder() {
    if (const char* dir = std::getenv("KESTRAVA_CONTENT_DIR"); dir && *dir) return dir;
    return KESTRAVA_CONTENT_DIR;
}

GameContent LoadGameContent() {
    GameContent content;
    content.catalogue = std::make_shared<const Catalogue>(Catalogue::Load(ContentFolder() / "catalogue"));
    content.clips = engine::SoundSynth::MakeGameClips();
    return content;
}

void GameContent::Register(engine::Engine& engine) const {
    RegisterTankTemplates(engine, *catalogue, clips);
    const GameContent* self = this;
    engine.scenes().Register("Menu", [&engine, self](engine::Scene&) { BuildMenuScene(engine, *self); });
    engine.scenes().Register(LoadingSellect::kLoadingScene, [&engine](engine::Scene&) { BuildLoadingScene(engine); });
    engine.scenes().Register("Battle", [&engine, self](engine::Scene&) { BuildBattleScene(engine, *self); });
}

}  // namespace content
