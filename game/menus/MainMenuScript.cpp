#include "menus/MainMenuScript.h"

#include "core/Engine.h"
#include "data/Storage.h"
#include "menus/PlayMenuScript.h"
#include "platform/Device.h"
#include "ui/Label.h"

void MainMenuScript::Start() {
    if (Storage::instance && Storage::instance->BFB) {
        if (PlayMenuScript* menu = pms.get()) menu->Initialize();
        gameObject().SetActive(false);
        // The conquest map goes into the cloud copy, which is written when signed in.
        Storage::instance->SaveGame(true, true);
    }
    if (engine::Label* line = version.get()) line->text = kVersionPrefix + engine().device().version();
}

void MainMenuScript::Initialize() {
    gameObject().SetActive(true);
    if (engine::GameObject* landscape = backenv.get()) landscape->SetActive(true);
}

void MainMenuScript::PlayButton() {
    gameObject().SetActive(false);
    if (auto* menu = PlayButoonScene ? PlayButoonScene->GetComponent<PlayMenuScript>() : nullptr) menu->Initialize();
}
