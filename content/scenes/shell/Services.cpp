#include "scenes/shell/Services.h"

#include "audio/AudioSource.h"
#include "core/Engine.h"
#include "data/Storage.h"
#include "scenes/GameContent.h"
#include "scenes/shell/AdService.h"
#include "scenes/shell/NotificationsView.h"
#include "shell/AudioManager.h"

namespace content {

namespace {

engine::AudioClip Clip(const GameContent& content, const char* key) {
    auto it = content.clips.find(key);
    return it == content.clips.end() ? engine::AudioClip{} : it->second;
}

}  // namespace

void BuildServices(engine::Engine& engine, const GameContent& content) {
    engine.Build([&] {
        auto& storage = engine.CreateGameObject("Storage").AddComponent<Storage>();
        storage.LoadCatalogue(content.catalogue, engine.templates());

        engine::GameObject& sound = engine.CreateGameObject("AudioManager");
        sound.AddComponent<engine::AudioSource>();
        auto& audio = sound.AddComponent<AudioManager>();
        audio.tankDestroySound = Clip(content, "tank_destroyed");
        audio.tankHitSound = Clip(content, "hit");
        audio.tankRykoszetSound = Clip(content, "ricochet");
        audio.tankReloadSound = Clip(content, "reloaded");
        audio.clickSound = Clip(content, "click");
        audio.buySound = Clip(content, "buy");

        NotificationsView::Build(engine);
        BuildAdService(engine);
    });
}

}  // namespace content
