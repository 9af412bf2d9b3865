/*
 * Shows a held territory's health and power and changes them through two actions, a paid repair
 * and a tank given up for power. Both write to the territory first, then redraw its own panel and
 * this one from the new values. InitializePanel also remembers the territory and its repair price,
 * which AddTank and Repair rely on afterwards.
 */
#include "conquest/CQDefensePanel.h"

#include <algorithm>
#include <cstdint>

#include "conquest/CQTankChooseScript.h"
#include "conquest/ConquestManager.h"
#include "conquest/TerritorryScript.h"
#include "data/Storage.h"
#include "shell/UIAudio.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) b->interactable = on;
}

void SetText(const engine::Ref<engine::Label>& label, int32_t value) {
    if (engine::Label* l = label.get()) l->text = std::to_string(value);
}

int32_t Money() {
    return Storage::instance ? Storage::instance->PlayerMoney : 0;
}

size_t OwnedTanks() {
    return Storage::instance ? Storage::instance->PlayerOwnedTanks.size() : 0;
}

void ShowMoney(const TerritorryScript& territory) {
    const ConquestManager* map = territory.CM.get();
    if (engine::Label* m = map ? map->Moni.get() : nullptr) m->text = std::to_string(Money()) + "$";
}

}  // namespace

void CQDefensePanel::InitializePanel(int32_t health, int32_t power, TerritorryScript& territory) {
    SetInteractable(AddTankButt, true);
    // Full health turns repair off here; the money test further down can only turn it off, so both
    // conditions must hold for it to stay on.
    SetInteractable(repair, health < kFullHealth);
    ShowMoney(territory);
    gameObject().SetActive(true);
    if (ConquestManager* map = territory.CM.get()) map->InitializeCQ();

    repaircost = RepairPrice(territory.tier);
    SetText(Repairczost, repaircost);
    TS = &territory;
    SetText(Health, health);
    SetText(Power, power);

    // For example, a tier 3 repair costs 15000, so with 12000 in hand the button goes off.
    if (Money() < repaircost) SetInteractable(repair, false);
    // Three owned tanks or fewer turn the button off; the fourth turns it on.
    if (OwnedTanks() <= static_cast<size_t>(kKeptTanks)) SetInteractable(AddTankButt, false);
}

void CQDefensePanel::InitializeChoosePanel1() {
    if (CQTankChooseScript* chooser = choosetankobj.get()) chooser->InitializePanel(0);
}

void CQDefensePanel::AddTank(int32_t power) {
    TerritorryScript* territory = TS.get();
    if (!territory) return;
    // Summed in 64 bits and capped: 2147483000 plus 1000 gives 2147483647 instead of overflowing.
    territory->power =
        static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(territory->power) + power, INT32_MAX));
    territory->InitalizePanel();
    InitializePanel(territory->health, territory->power, *territory);
    if (OwnedTanks() <= static_cast<size_t>(kKeptTanks)) SetInteractable(AddTankButt, false);
}

void CQDefensePanel::Repair() {
    TerritorryScript* territory = TS.get();
    // Spend stands last in the chain, so no money is taken when an earlier test already ends the
    // repair.
    Storage* store = Storage::instance;
    // The button is off at full health and while the money falls short.
    if (!territory || !store || territory->health >= kFullHealth || !store->Spend(repaircost)) return;
    // Capped at full health: 95 becomes 100, not 105, for the same price.
    territory->health = std::min(territory->health + kRepairHealth, kFullHealth);
    if (UIAudio* audio = uiAudio.get()) audio->F_PlayBuySfx();
    ShowMoney(*territory);
    territory->InitalizePanel();
    InitializePanel(territory->health, territory->power, *territory);
}

void CQDefensePanel::Close() {
    gameObject().SetActive(false);
}
