/*
 * Rebuilds the garage screen from the profile store and leads to the other screens.
 * InitializeGarage empties the slots, puts the owned tanks into a working list, then hands them
 * out in order and marks each one it has placed. It can be run again after a change, because the
 * slots and the list start afresh.
 */
#include "garage/GarageScript.h"

#include <algorithm>

#include "data/Storage.h"
#include "garage/GarageButtonScript.h"
#include "garage/garagetutscript.h"
#include "menus/MainMenuScript.h"
#include "menus/PlayMenuScript.h"
#include "ui/Button.h"
#include "ui/Label.h"

std::string GarageScript::CountText(size_t owned) {
    return kCountText + std::to_string(owned) + "/" + std::to_string(kSlots);
}

void GarageScript::Start() {
    InitializeGarage();
}

void GarageScript::InitializeGarage() {
    gameObject().SetActive(true);
    Storage* store = Storage::instance;
    if (store && store->garagetut) {
        if (garagetutscript* tutorial = garagetutorial.get()) tutorial->gameObject().SetActive(true);
    }
    if (engine::Button* b = shopbutton.get()) b->interactable = static_cast<bool>(shop);

    // Left to right; the filling below relies on this order.
    const std::vector<engine::Ref<GarageButtonScript>>* columns[] = {&firstVertical, &secondVertical, &thirdVertical};
    for (const auto* column : columns) {
        for (const auto& slot : *column) {
            if (GarageButtonScript* s = slot.get()) s->Reset();
        }
    }

    tanks.clear();
    if (store) {
        // The entries share the store's tank records, so a change made in a panel reaches the
        // store.
        for (const auto& owned : store->PlayerOwnedTanks) tanks.push_back({owned, false});
    }
    // Counts the owned tanks, not the filled slots.
    if (engine::Label* count = tankcount.get()) count->text = CountText(tanks.size());

    // Rows are the outer loop, so with a full grid the fourth tank lands in the left column of the
    // second row.
    for (size_t row = 0; row < kRows; ++row) {
        for (const auto* column : columns) {
            if (row >= column->size()) continue;
            GarageButtonScript* slot = (*column)[row].get();
            // A missing slot is passed over without using up a tank.
            if (!slot || slot->TankAssingned) continue;
            auto next = std::find_if(tanks.begin(), tanks.end(), [](const TankGarage& t) { return !t.Assingned; });
            if (next == tanks.end()) continue;  // the slot stays empty
            next->Assingned = true;
            slot->AssingTank(next->tank);
        }
    }

    if (engine::Label* m = money.get()) m->text = std::to_string(store ? store->PlayerMoney : 0) + "$";
}

// Each button leaves the garage only for a screen that is there.
void GarageScript::PlayButton() {
    PlayMenuScript* p = play.get();
    if (!p) return;
    p->Initialize();
    Close();
}

void GarageScript::ShopButton() {
    if (!MenuScreen::Open(shop.get())) return;
    Close();
}

void GarageScript::MenuButton() {
    MainMenuScript* m = menu.get();
    if (!m) return;
    m->Initialize();
    Close();
}

void GarageScript::Close() {
    gameObject().SetActive(false);
}
