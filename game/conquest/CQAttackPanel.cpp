/*
 * Keeps the team picked for an attack and redraws the panel from it. A choice comes back through
 * AssingTank, which stores the tank and runs Initialize again on the remembered target, so the
 * play button, slot buttons and forecast follow the same list. StartAttack hands that list to the
 * territory; BackButton replaces it with placeholders, while Close leaves it as it is.
 */
#include "conquest/CQAttackPanel.h"

#include "conquest/CQTankChooseScript.h"
#include "conquest/TerritorryScript.h"
#include "data/TankStrength.h"
#include "menus/PSBS.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

// A tank without prefabUP counts as empty just as null does, which is how the default tanks from
// ResetPanel are told from real ones.
bool Placeholder(const std::shared_ptr<Tank>& tank) {
    return !tank || !tank->prefabUP;
}

}  // namespace

void CQAttackPanel::ResetPanel() {
    Assingned_to_battle.clear();
    for (size_t k = 0; k < kSlots; ++k) Assingned_to_battle.push_back(std::make_shared<Tank>());
}

void CQAttackPanel::OpenChooser(uint8_t slot) {
    if (CQTankChooseScript* chooser = choosetankobj.get()) chooser->InitializePanel(slot);
}

void CQAttackPanel::Initialize(TerritorryScript& target) {
    // AssingTank comes through here as well, so after each pick the chooser is opened for slot 0
    // again.
    OpenChooser(0);
    targetterritory = &target;
    if (engine::Button* play = playbutton.get()) {
        // Starts on, and a single empty or absent slot turns it off.
        play->interactable = true;
        for (size_t k = 0; k < kSlots; ++k) {
            if (k >= Assingned_to_battle.size() || Placeholder(Assingned_to_battle[k])) play->interactable = false;
        }
    }
    gameObject().SetActive(true);
    for (size_t k = 0; k < buttons.size() && k < Assingned_to_battle.size(); ++k) {
        if (PSBS* b = buttons[k].get()) b->InitializeButton(Assingned_to_battle[k]);
    }
    // Added up in 64 bits, so the total may pass the 32-bit range.
    int64_t sum = 0;
    for (size_t k = 0; k < kSlots && k < Assingned_to_battle.size(); ++k) {
        if (const Tank* t = Assingned_to_battle[k].get()) sum += TankStrength::Of(*t);
    }
    if (engine::Label* l = expectedval.get()) {
        l->text = std::to_string(target.ExpectedDamage(Assingned_to_battle)) + "%(Power:" + std::to_string(sum) + ")";
    }
}

void CQAttackPanel::InitializeChoosePanel1() {
    OpenChooser(0);
}

void CQAttackPanel::InitializeChoosePanel2() {
    OpenChooser(1);
}

void CQAttackPanel::InitializeChoosePanel3() {
    OpenChooser(2);
}

void CQAttackPanel::AssingTank(uint8_t slot, std::shared_ptr<Tank> tank) {
    if (slot < Assingned_to_battle.size()) {
        Assingned_to_battle[slot] = std::move(tank);
    } else {
        Assingned_to_battle.push_back(std::move(tank));
    }
    // Before the first Initialize there is no target, and the tank is stored without a redraw.
    if (TerritorryScript* target = targetterritory.get()) Initialize(*target);
}

void CQAttackPanel::BackButton() {
    if (CQTankChooseScript* chooser = choosetankobj.get()) chooser->Close();
    gameObject().SetActive(false);
    ResetPanel();
}

void CQAttackPanel::StartAttack() {
    // The play button is off until three real tanks stand in the slots.
    for (size_t k = 0; k < kSlots; ++k) {
        // With a slot still empty nothing starts and the panel stays open.
        if (k >= Assingned_to_battle.size() || Placeholder(Assingned_to_battle[k])) return;
    }
    if (TerritorryScript* target = targetterritory.get()) target->AttackTerritory(Assingned_to_battle, true);
    gameObject().SetActive(false);
}

void CQAttackPanel::Close() {
    gameObject().SetActive(false);
}
