#include "shell/AndroidMenuManager.h"

#include "core/Engine.h"
#include "data/Money.h"
#include "data/Storage.h"
#include "menus/PlayMenuScript.h"
#include "platform/Input.h"

namespace {

// Shown counts the object's parents too.
bool Shown(const engine::Ref<engine::GameObject>& panel) {
    engine::GameObject* o = panel.get();
    return o && o->activeInHierarchy();
}

void Show(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (engine::GameObject* o = panel.get()) o->SetActive(shown);
}

}  // namespace

void AndroidMenuManager::Update() {
    const engine::Input& input = engine().input();
    if (input.GetKeyDown(engine::Key::M) && input.GetKey(engine::Key::LeftControl) && Storage::instance) {
        Storage::instance->PlayerMoney = Money::Add(Storage::instance->PlayerMoney, kShortcutMoney);
    }

    if (!input.GetKeyDown(engine::Key::Escape)) return;
    // The first panel found in this order is the innermost one open; with none, nothing happens.
    if (MainMenuBack()) return;
    PlayMenuBack();
}

bool AndroidMenuManager::MainMenuBack() {
    if (!Shown(Mmenu)) return false;
    if (Shown(Credits)) {
        Show(Credits, false);
        Show(BackgroundEnv, true);
    }
    if (!Shown(AccPanel)) return true;
    if (Shown(ConfirmSave)) {
        Show(ConfirmSave, false);
        return true;
    }
    Show(AccPanel, false);
    Show(BackgroundEnv, true);
    return true;
}

bool AndroidMenuManager::PlayMenuBack() {
    if (!Shown(PlayMenu)) return false;
    if (auto* menu = PlayMenu->GetComponent<PlayMenuScript>()) menu->BackButton();
    Show(BackgroundEnv, true);
    return true;
}
