/*
 * Handles a tap on a target button. A tap on an unmarked tank opens the shot menu with that tank's
 * armour and the ready tank's perks, then marks it; a tap on a marked one cancels.
 */
#include "battle/shotmenu/TankSelectionScript.h"

#include "battle/director/GameManager.h"
#include "battle/shotmenu/ShootMenuScript.h"
#include "battle/tank/TankScript.h"
#include "shell/AudioManager.h"

namespace {

void Hide(const engine::Ref<engine::GameObject>& o) {
    if (o) o->SetActive(false);
}

}  // namespace

void TankSelectionScript::Start() {
    Hide(tankSelectedImg);
    Hide(ST_button);
    Hide(SS_button);
    Hide(PS_button);
}

void TankSelectionScript::SwitchButtonStatus() {
    if (AudioManager::instance) AudioManager::instance->PlayClickSfx();
    if (IsSelected()) {
        // A second tap on the chosen tank takes the choice back: no menu without a marked target.
        if (ShootMenuScript* menu = ShootMenuScript::instance) {
            menu->CancelMenu();
        } else {
            Deselect();
        }
        return;
    }
    GameManager* gm = GameManager::instance;
    TankScript* ready = gm ? gm->ReadyTank.get() : nullptr;
    // Without a ready tank there is nobody to shoot, so the tap only clicks.
    if (!ready) return;
    TankScript* tank = MasinObject ? MasinObject->GetComponent<TankScript>() : nullptr;
    if (ShootMenuScript* menu = ShootMenuScript::instance) {
        menu->InializeMenu(tank ? tank->Armor : 0, tank, ready->perk1, ready->perk2, ready->perk1cooldown,
                           ready->perk2cooldown);
    }
    // Clears the existing mark before setting this one; the other way round, the new mark would be
    // cleared too.
    gm->CloseOtherSelection();
    if (tankSelectedImg) tankSelectedImg->SetActive(true);
}
