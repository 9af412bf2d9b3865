#include "scenes/shell/Services.h"

#include "audio/AudioSource.h"
#include "core/Engine.h"
#include "data/Storage.h"
#include "scenes/GameContent.h"
#include "scenes/menu/MenuConquestLink.h"
#include "scenes/shell/AdService.h"
#include "scenes/shell/NotificationsView.h"
#include "shell/AudioManager.h"
#include "shell/GameSettings.h"
#include "shell/GoogleServicesManager.h"
#include "shell/ShellServicesLink.h"

namespace content {

namespace {

// An unknown key gives an empty clip instead of an error, and AudioSource::PlayOneShot ignores
// empty clips.
engine::AudioClip Clip(const GameContent& content, const char* key) {
    auto it = content.clips.find(key);
    return it == content.clips.end() ? engine::AudioClip{} : it->second;
}

}  // namespace

Storage& BuildServices(engine::Engine& engine, const GameContent& content) {
    Storage* made = nullptr;
    engine.Build([&] {
        // The account first: the store signs in from it as it starts. A copy made by a later menu
        // scene goes together with that scene's copy of the store; the first store keeps the first.
        auto& account = engine.CreateGameObject("GoogleServicesManager").AddComponent<GoogleServicesManager>();
        engine::GameObject& store = engine.CreateGameObject("Storage");
        auto& storage = store.AddComponent<Storage>();
        made = &storage;
        storage.LoadCatalogue(content.catalogue, engine.templates());
        storage.cloudSave = account;
        // The links go with the store: a copy made by a later menu scene takes its own along.
        storage.conquestLink = store.AddComponent<MenuConquestLink>();
        storage.shellLink = store.AddComponent<ShellServicesLink>();

        engine::GameObject& sound = engine.CreateGameObject("AudioManager");
        sound.AddComponent<engine::AudioSource>();
        auto& audio = sound.AddComponent<AudioManager>();
        audio.tankDestroySound = Clip(content, "tank_destroyed");
        audio.tankHitSound = Clip(content, "hit");
        audio.tankRykoszetSound = Clip(content, "ricochet");
        audio.tankReloadSound = Clip(content, "reloaded");
        audio.clickSound = Clip(content, "click");
        audio.buySound = Clip(content, "buy");
        // The settings apply themselves to the sound service above as they start.
        engine.CreateGameObject("Settings").AddComponent<GameSettings>();

        NotificationsView::Build(engine);
        BuildAdService(engine);
    });
    return *made;
}

}  // namespace content
