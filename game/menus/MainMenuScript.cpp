#include "menus/MainMenuScript.h"

#include <utility>

#include "core/Engine.h"
#include "data/Storage.h"
#include "menus/ContractsMenuScript.h"
#include "menus/PlayMenuScript.h"
#include "platform/Device.h"
#include "shell/LoadingSellect.h"
#include "ui/Label.h"

void MainMenuScript::Start() {
    if (Storage::instance && Storage::instance->BFB) {
        if (PlayMenuScript* menu = pms.get()) menu->Initialize();
        gameObject().SetActive(false);
        // The conquest map goes into the cloud copy, which is written when signed in.
        Storage::instance->SaveGame(true, true);
        OpenNextContract();
    }
    // Back from the tutorial battle: the garage, with what the player owns.
    if (LoadingSellect::TakeGarageNext(engine())) {
        if (PlayMenuScript* menu = pms.get()) menu->GarageButton();
        gameObject().SetActive(false);
        if (engine::GameObject* landscape = backenv.get()) landscape->SetActive(false);
    }
    if (engine::Label* line = version.get()) line->text = kVersionPrefix + engine().device().version();
}

void MainMenuScript::OpenNextContract() {
    Storage* st = Storage::instance;
    const int32_t level = std::exchange(st->nextContract, 0);
    if (level <= 0) return;
    const auto index = static_cast<size_t>(level - 1);
    ContractsMenuScript* grid = contracts.get();
    if (!grid || index >= st->SummerLevelStats.size() || !st->SummerLevelStats[index].unlocked) return;
    // In the play menu's place; the preparation's back button leads on to the region menu.
    if (PlayMenuScript* menu = pms.get()) menu->gameObject().SetActive(false);
    const Contract& next = st->SummerLevelStats[index];
    grid->InitializePreparingScene(next.Reward, next.enemies, next.Level);
}

void MainMenuScript::Initialize() {
    gameObject().SetActive(true);
    if (engine::GameObject* landscape = backenv.get()) landscape->SetActive(true);
}

void MainMenuScript::PlayButton() {
    gameObject().SetActive(false);
    if (auto* menu = PlayButoonScene ? PlayButoonScene->GetComponent<PlayMenuScript>() : nullptr) menu->Initialize();
}
