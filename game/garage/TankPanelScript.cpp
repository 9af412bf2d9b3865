/*
 * Shows one tank with its numbers, model and perks, steps to its neighbours in the owned list and
 * sells it. Initialize fills the display, keeps the values of the three slots in price1 to price3
 * and stores the tank in tonk, which the stepping and the sale then work from. A sale starts in
 * SellTank, may wait for an answer to a question, and ends in Sell, which repeats the checks
 * before it changes anything.
 */
#include "garage/TankPanelScript.h"

#include <algorithm>

#include "core/Engine.h"
#include "data/DecimalText.h"
#include "data/DisplayNames.h"
#include "data/PerkTable.h"
#include "data/Storage.h"
#include "garage/GarageScript.h"
#include "garage/PerkSlots.h"
#include "platform/Prefs.h"
#include "shell/ConfirmPanel.h"
#include "shell/GameSettings.h"
#include "shell/MessagePopup.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/UiStyle.h"

namespace {

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.get()) l->text = std::move(text);
}

}  // namespace

int32_t TankPanelScript::GetPerkPrice(std::string_view perkid) {
    return PerkTable::SaleValue(PerkTable::Parse(perkid));
}

int32_t TankPanelScript::SellPrice() const {
    if (!tonk) return 0;
    // Each part is halved and rounded down by itself: a Price of 1001 with one slot worth 301
    // gives 500 + 150 = 650, where halving the sum 1302 would give 651.
    return tonk->Price / 2 + price1 / 2 + price2 / 2 + price3 / 2;
}

void TankPanelScript::RemoveModel() {
    if (engine::GameObject* old = model.get()) {
        // Hidden first because the removal waits for the end of the frame, and a new model may be
        // drawn in this one.
        old->SetActive(false);
        Destroy(old);
    }
    model.reset();
}

int32_t TankPanelScript::ShowSlot(const std::string& perk, const engine::Ref<engine::Button>& button,
                                  const engine::Ref<engine::Image>& icon, const std::vector<Perk>& list,
                                  const char* emptyText) {
    engine::Label* label = button ? button->label() : nullptr;
    engine::Image* image = icon.get();
    // Only "none" shows as empty: a text that names no perk still holds the slot.
    if (PerkSlots::Free(perk)) {
        if (label) label->text = emptyText;
        if (image) image->color.a = 0;
        return 0;
    }
    if (label) label->text.clear();
    if (image) {
        // Both picture sources are cleared, so nothing of the previous tank's perk remains
        // whichever one is set below.
        image->sprite.clear();
        image->generated = nullptr;
        auto entry = std::find_if(list.begin(), list.end(), [&](const Perk& p) { return p.name == perk; });
        // A perk the catalogue has no picture for shows nothing rather than a blank square.
        image->color.a = entry != list.end() ? 1.f : 0.f;
        if (entry != list.end()) {
            if (perkArt) {
                image->generated = perkArt(*entry);
            } else {
                image->sprite = entry->icon;
            }
        }
    }
    return GetPerkPrice(perk);
}

void TankPanelScript::Initialize(std::shared_ptr<Tank> tank) {
    if (!tank) return;
    gameObject().SetActive(true);
    if (engine::Label* name = tank_name.get()) {
        // The label's own colour is remembered before the premium colour can replace it; read on a
        // later call, it could be the premium colour and would then stick to ordinary tanks.
        if (!nameColor_) nameColor_ = name->color;
        name->text = DisplayName(tank->name);
        name->color = tank->IsPremium ? engine::UiStyle::kPremium : *nameColor_;
    }

    SetText(HP_text, std::to_string(tank->Health));
    SetText(Armor_text, std::to_string(tank->Armor));
    SetText(DMG_text, std::to_string(tank->Damage));
    SetText(AIM_text, std::to_string(tank->Precision));
    SetText(PEN_text, std::to_string(tank->Penetration));
    SetText(R_text, DecimalText::Real(tank->ReloadTime));

    RemoveModel();
    if (tank->model && model_spawn_pos) model = &Instantiate(*tank->model, model_spawn_pos.get());

    // Gives ShowSlot an empty list to search when there is no store; a filled slot then shows no
    // picture but still has its value counted.
    static const std::vector<Perk> kNoList;
    const Storage* store = Storage::instance;
    price1 = ShowSlot(tank->passiveperk, PasPerkButt, ob1, store ? store->PassivePerks : kNoList, kNoPassive);
    price2 = ShowSlot(tank->perk1, P1PerkButt, ob2, store ? store->ActivePerks : kNoList, kNoActive);
    price3 = ShowSlot(tank->perk2, P2PerkButt, ob3, store ? store->ActivePerks : kNoList, kNoActive);

    // Must come after the slots are read and before SellPrice, which works from tonk and the three
    // slot values. The argument is empty from here on, so the lines below use tonk.
    tonk = std::move(tank);
    // Turned on again for each tank, since a premium tank shown before would have left it off.
    if (engine::Button* sell = sellbutton.get()) sell->interactable = true;
    if (tonk->IsPremium) {
        SetText(sell_price, kPremiumRefusal);
        if (engine::Button* sell = sellbutton.get()) sell->interactable = false;
    } else {
        SetText(sell_price, std::to_string(SellPrice()));
    }
}

void TankPanelScript::ChangeTank(std::string_view dir) {
    Storage* store = Storage::instance;
    if (!store || !tonk) return;
    const TankList& owned = store->PlayerOwnedTanks;
    auto at = std::find(owned.begin(), owned.end(), tonk);
    if (at == owned.end()) return;
    const auto index = static_cast<size_t>(at - owned.begin());
    // The ends do not wrap: with 5 tanks, "right" at index 4 and "left" at index 0 leave the panel
    // as it is.
    if (dir == "left" && index > 0) {
        Initialize(owned[index - 1]);
    } else if (dir == "right" && index + 1 < owned.size()) {
        Initialize(owned[index + 1]);
    }
}

std::string TankPanelScript::SellQuestion(const Tank& tank, int32_t price) {
    return "Sell " + DisplayName(tank.name) + " for " + std::to_string(price) + "$?";
}

void TankPanelScript::SellTank() {
    Storage* store = Storage::instance;
    if (!store || !tonk) return;
    // The limit is tested before the sale, so the smallest garage that can sell has kFewestKept +
    // 1 tanks and is left with exactly kFewestKept.
    if (store->PlayerOwnedTanks.size() <= kFewestKept) {
        MessagePopup::Show(*this, mpp, mpps.get(), kTooFewTanks);
        return;
    }
    // Premium tanks are never sold; their button is off, and a call from elsewhere changes nothing.
    if (tonk->IsPremium) return;
    ConfirmPanel* question = sellQuestion.get();
    // With the question turned off in the settings it goes ahead at once.
    if (!question || !GameSettings::AskFirst(engine().prefs())) {
        Sell(tonk);
        return;
    }
    engine::Ref<TankPanelScript> self(*this);
    // The answer may come after the panel has gone or moved to another tank. So the callback looks
    // the panel up again and passes the tank the question named, and Sell drops the answer if that
    // is no longer the one shown.
    question->Ask({kSellTitle, SellQuestion(*tonk, SellPrice())}, [self, asked = tonk] {
        if (TankPanelScript* panel = self.get()) panel->Sell(asked);
    });
}

void TankPanelScript::Sell(const std::shared_ptr<Tank>& asked) {
    Storage* store = Storage::instance;
    if (!store || !tonk || tonk != asked || tonk->IsPremium) return;
    // Counted again because the list may have changed while the question was open.
    if (store->PlayerOwnedTanks.size() <= kFewestKept) return;
    // If the store refuses the sale, the panel stays open and the garage is not refilled.
    if (!store->SellTank(tonk.get(), SellPrice())) return;
    Close();
    if (GarageScript* garage = GS.get()) garage->InitializeGarage();
}

// Leaves tonk and the slot values in place; the next Initialize replaces them.
void TankPanelScript::Close() {
    RemoveModel();
    gameObject().SetActive(false);
}
