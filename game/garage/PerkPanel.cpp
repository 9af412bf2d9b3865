/*
 * Carries one visit to a perk panel from opening to a purchase or sale. Iniialize takes the tank,
 * Select prices a perk and lets the derived Check set the buttons, and Buy or Sell changes the
 * owned record and the money, then closes the panel through Refresh. These steps share the tank,
 * the selection and the price, so until Iniialize has taken a tank, Buy and Sell do nothing.
 */
#include "garage/PerkPanel.h"

#include <algorithm>

#include "data/Storage.h"
#include "garage/GarageScript.h"
#include "garage/PerkOffers.h"
#include "garage/PerkPicture.h"
#include "garage/PerkSlots.h"
#include "garage/TankPanelScript.h"
#include "shell/UIAudio.h"
#include "ui/Button.h"
#include "ui/Label.h"

void PerkPanel::SetBuyable(bool on) {
    if (engine::Button* b = BuyButton.get()) b->interactable = on;
}

void PerkPanel::SetSellable(bool on) {
    if (engine::Button* b = SellButton.get()) b->interactable = on;
}

void PerkPanel::SetCost(const std::string& text) {
    if (engine::Label* l = cost_dipslay.get()) l->text = text;
}

bool PerkPanel::Affordable() const {
    return Storage::instance && Storage::instance->PlayerMoney >= price;
}

void PerkPanel::ApplyLock(PerkId perk) {
    const Storage* store = Storage::instance;
    if (!store || !PerkOffers::Locked(perk, store->SummerLevelStats)) return;
    // Select calls Check only for a perk that has an offer, so Find does not give null here.
    if (engine::Label* l = PerkDesc.get()) l->text = std::string(PerkOffers::Find(perk)->lockText);
    SetCost(std::string(PerkOffers::kLockedCost));
    SetBuyable(false);
}

void PerkPanel::Iniialize() {
    gameObject().SetActive(true);
    SetCost("0");
    if (engine::Label* l = PerkDesc.get()) l->text.clear();
    TankPanelScript* panel = tankpanel.get();
    tank = panel ? panel->Tonk() : nullptr;
    selected = PerkId::None;
    price = 0;
    SetBuyable(false);
    SetSellable(false);
    ShowMarks();
}

void PerkPanel::Select(PerkId perk) {
    const PerkOffers::Offer* offer = PerkOffers::Find(perk);
    // The offer is tested first, so for None the line ends before the table entry is dereferenced.
    if (!offer || PerkTable::Find(perk)->kind != kind_) return;
    if (engine::Label* l = PerkDesc.get()) l->text = std::string(offer->description);
    price = PerkTable::BuyPrice(perk);
    SetCost(std::to_string(price));
    selected = perk;
    ShowMarks();
    // Without a tank there is nothing to fit: both buttons stay as Iniialize left them.
    if (tank) Check(perk);
}

Tank* PerkPanel::OwnedTank() const {
    const Storage* store = Storage::instance;
    if (!store || !tank) return nullptr;
    const TankList& owned = store->PlayerOwnedTanks;
    // Compares the shared pointers, not the tanks' values, so a tank that has left the list gives
    // null even if an equal one is still owned.
    auto at = std::find(owned.begin(), owned.end(), tank);
    return at == owned.end() ? nullptr : at->get();
}

void PerkPanel::Buy() {
    Tank* owned = OwnedTank();
    // Spend stands last in the test, so money is taken only when there is an owned tank and a
    // selected perk, and nothing is fitted when it fails.
    if (!owned || selected == PerkId::None || !Storage::instance->Spend(price)) return;
    Fit(*owned, selected);
    if (UIAudio* audio = uiAudio.get()) audio->F_PlayBuySfx();
    Refresh();
}

void PerkPanel::Sell() {
    Tank* owned = OwnedTank();
    if (!owned || selected == PerkId::None) return;
    Unfit(*owned, selected);
    // The price is still the buy price Select stored, and the half rounds down: a perk bought at
    // 501 pays back 250.
    Storage::instance->Earn(Refund(price));
    Refresh();
}

void PerkPanel::Refresh() {
    // The tank panel is filled again because its slots, and the sale price it adds up from them,
    // have just changed.
    if (TankPanelScript* panel = tankpanel.get()) panel->Initialize(tank);
    if (GarageScript* garage = GS.get()) garage->InitializeGarage();
    Close();
}

void PerkPanel::Close() {
    if (engine::Label* l = PerkDesc.get()) l->text.clear();
    gameObject().SetActive(false);
    SetBuyable(false);
    SetSellable(false);
}

void PerkPanel::ShowMarks() {
    const Storage* store = Storage::instance;
    for (const auto& ref : pictures) {
        const PerkPicture* picture = ref.get();
        if (!picture) continue;
        const bool locked = store && PerkOffers::Locked(picture->perk, store->SummerLevelStats);
        const bool owned = tank && PerkSlots::Carries(*tank, picture->perk);
        // The second test keeps a picture whose perk is None from being marked while nothing is
        // selected.
        picture->ShowMarks(locked, owned, picture->perk == selected && selected != PerkId::None);
    }
}
