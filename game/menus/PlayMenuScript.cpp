/*
 * Moves the player between the play menu and the screens around it by showing one object and
 * hiding another. The buttons for contracts, garage, shop and siege look for a script on the
 * target that can open it, and otherwise fall back to Open, which just shows the object. Conquest
 * also swaps cameras and has the store's conquestLink load the map on entry and close it on exit.
 */
#include "menus/PlayMenuScript.h"

#include "data/Storage.h"
#include "menus/ConquestTutorial.h"
#include "menus/ContractsMainMenu.h"
#include "menus/MainMenuScript.h"
#include "menus/MenuScreen.h"
#include "menus/SiegePrepareScene.h"
#include "menus/TutorialPlayMenu2.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (engine::GameObject* o = panel.get()) o->SetActive(shown);
}

}  // namespace

void PlayMenuScript::Initialize() {
    gameObject().SetActive(true);
    Show(backenv, false);

    Storage* storage = Storage::instance;
    if (!storage) return;
    storage->ReloadStorage();
    // conquestLink has to be set whenever CQMNG refers to a map, since only the map is tested
    // here.
    if (ConquestManager* map = storage->CQMNG.get()) storage->conquestLink->SaveConquest(*map);
    // Tutorial decides whether a first-run panel appears at all, SecondPhaseTut which one. Both
    // are read on each call, so the panel comes up again on every return through here while the
    // flags stand.
    if (storage->Tutorial) {
        if (storage->SecondPhaseTut) {
            if (auto* explanation =
                    tutorialObjectSecond ? tutorialObjectSecond->GetComponent<TutorialPlayMenu2>() : nullptr) {
                explanation->Initalize();
            }
        } else {
            Show(tutorialObject, true);
        }
    }
}

void PlayMenuScript::BackButton() {
    if (auto* menu = main_menu ? main_menu->GetComponent<MainMenuScript>() : nullptr) menu->Initialize();
    gameObject().SetActive(false);
}

void PlayMenuScript::PlayButton() {
    if (auto* regions = levels ? levels->GetComponent<ContractsMainMenu>() : nullptr) {
        regions->Initalize();
        gameObject().SetActive(false);
        return;
    }
    Open(levels);
}

void PlayMenuScript::GarageButton() {
    // The garage lies above the menus and fills itself when it opens.
    if (auto* screen = garage ? garage->GetComponent<MenuScreen>() : nullptr) {
        screen->OpenScreen();
        gameObject().SetActive(false);
        return;
    }
    Open(garage);
}

void PlayMenuScript::ShopButton() {
    // The shop lies above the menus and resets itself when it opens.
    if (auto* screen = shop ? shop->GetComponent<MenuScreen>() : nullptr) {
        screen->OpenScreen();
        gameObject().SetActive(false);
        return;
    }
    Open(shop);
}

void PlayMenuScript::SiegeButton() {
    if (auto* panel = siege ? siege->GetComponent<SiegePrepareScene>() : nullptr) {
        panel->Open();
        gameObject().SetActive(false);
        return;
    }
    Open(siege);
}

void PlayMenuScript::Open(const engine::Ref<engine::GameObject>& panel) {
    // Without a panel behind the button the play menu stays in front.
    if (!panel) return;
    Show(panel, true);
    gameObject().SetActive(false);
}

void PlayMenuScript::CQButton() {
    if (!CQMap) return;
    Storage* storage = Storage::instance;
    if (ConquestManager* map = storage ? storage->CQMNG.get() : nullptr) storage->conquestLink->LoadCQ(*map);
    // Entry shows just the first element, while CloseCQ hides the whole list, including elements
    // opened in the meantime.
    if (!CQUI.empty()) Show(CQUI.front(), true);
    if (storage && storage->SecondPhaseTut) {
        if (auto* tutorial = cqtut ? cqtut->GetComponent<ConquestTutorial>() : nullptr) tutorial->Initialize();
    }
    // The new camera goes on before the old one goes off; CloseCQ keeps the same order the other
    // way round.
    Show(CQCamera, true);
    Show(MAINCamera, false);
    gameObject().SetActive(false);
}

void PlayMenuScript::CloseCQ() {
    Storage* storage = Storage::instance;
    if (ConquestManager* map = storage ? storage->CQMNG.get() : nullptr) storage->conquestLink->Close(*map);
    // Activates the panel directly instead of calling Initialize, so leaving conquest neither
    // reloads the store nor brings up the first-run panels.
    gameObject().SetActive(true);
    for (const auto& element : CQUI) Show(element, false);
    Show(MAINCamera, true);
    Show(CQCamera, false);
    // Comes after the link's Close, so the save sees the store as closing the map left it.
    if (storage) storage->SaveGame(true, true);
}
