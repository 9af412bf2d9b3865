#pragma once
#include <vector>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"

class MainMenuScript;

// The play menu: the hub from which the player enters contracts, siege, conquest, garage and shop.
// Each button hides this panel after opening the next one, so one panel is in front at a time.
class PlayMenuScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> main_menu;
    engine::Ref<engine::GameObject> garage;
    engine::Ref<engine::GameObject> shop;
    engine::Ref<engine::GameObject> levels;
    engine::Ref<engine::GameObject> siege;
    engine::Ref<engine::GameObject> CQMap;
    std::vector<engine::Ref<engine::GameObject>> CQUI;
    engine::Ref<engine::GameObject> CQCamera;
    engine::Ref<engine::GameObject> MAINCamera;
    engine::Ref<engine::GameObject> backenv;
    engine::Ref<engine::GameObject> tutorialObject;
    engine::Ref<engine::GameObject> tutorialObjectSecond;
    engine::Ref<engine::GameObject> cqtut;

    // Shows the play menu (and the first-run panels while the tutorial runs); the contract, siege
    // and garage back buttons and the back key call it.
    void Initialize();
    // Back to the main menu, which shows the background scenery again.
    void BackButton();
    // Contracts: opens the region menu.
    void PlayButton();
    void GarageButton();
    void ShopButton();
    void SiegeButton();
    // Enters conquest; the last page of the mode explanation calls it too.
    void CQButton();
    // Leaves conquest and saves; the back key calls it too.
    void CloseCQ();

private:
    // For a panel without a script of its own to open it: shows it and hides the play menu; a
    // button with no panel behind it does nothing.
    void Open(const engine::Ref<engine::GameObject>& panel);
};
