/*
 * Puts one catalogue record on a shop button and hands it to ShopScript when pressed. Start copies
 * the price and name once, and SendInfo later sends those copies together with the shared record.
 * ShowStanding can run at any time: it asks ShopScript's static tests, so it works without ss
 * being set.
 */
#include "shop/ShopButtonScript.h"

#include "data/DisplayNames.h"
#include "data/StatTable.h"
#include "garage/GarageScript.h"
#include "shop/PrefabStats.h"
#include "shop/ShopScript.h"
#include "ui/Label.h"
#include "ui/UiStyle.h"

void ShopButtonScript::Start() {
    if (!tank) return;
    price = tank->Price;
    if (engine::Label* l = button_text_price.get()) l->text = std::to_string(price) + "$";
    tank_name = tank->name;
    if (engine::Label* l = tank_name_text.get()) l->text = DisplayName(tank_name);

    if (SetVarAutmically) RefreshStats();
    ShowStanding();

    // Written into the record's own lists, so every tank bought from it, before or after, sees them.
    const auto& health = tank->h_upgrade_cost;
    if (!health) return;
    for (Tank::CostList Tank::*costs : {&Tank::d_upgrade_cost, &Tank::p_upgrade_cost, &Tank::a_upgrade_cost,
                                        &Tank::r_upgrade_cost, &Tank::aim_upgrade_cost}) {
        const auto& list = tank.get()->*costs;
        // A track that is the health list itself needs no copy. The shorter list bounds the loop:
        // a track of 3 steps has all 3 overwritten, while one of 8 takes the first 5 from a health
        // list at least that long and keeps its own last 3.
        if (!list || list == health) continue;
        for (size_t k = 0; k < kSharedCosts && k < list->size() && k < health->size(); ++k) (*list)[k] = (*health)[k];
    }
}

void ShopButtonScript::SendInfo() {
    ShopScript* shop = ss.get();
    if (!shop) return;
    shop->SpawnModel(tank_name);
    shop->SetStats(tank);
    // Comes after SetStats because SetPrice tests the tier of the tank selected there; the other
    // way round it would judge the previous selection.
    shop->SetPrice(price);
}

void ShopButtonScript::BackToGarage() {
    if (ShopScript* shop = ss.get()) shop->Close();
    if (GarageScript* garage = gs.get()) garage->InitializeGarage();
}

std::shared_ptr<Tank> ShopButtonScript::GetInfo() {
    if (SetVarAutmically) RefreshStats();
    return tank;
}

void ShopButtonScript::ShowStanding() {
    if (!tank) return;
    std::string_view lockText;
    // The reason TierOpen writes to lockText is not shown on the entry; only the yes or no counts.
    locked = !ShopScript::TierOpen(*tank, lockText);
    owned = ShopScript::OwnedCount(*tank);
    if (engine::Label* l = tier_text.get()) {
        l->text = TierText(tank->tier);
        l->color = locked ? engine::UiStyle::kBad : engine::UiStyle::kMoney;
    }
    if (engine::GameObject* lock = lock_mark.get()) lock->SetActive(locked);
    if (engine::Label* l = owned_text.get()) {
        l->text = OwnedText(owned);
        l->color = owned > 0 ? engine::UiStyle::kGood : engine::UiStyle::kDisabledText;
    }
}

std::string ShopButtonScript::OwnedText(int32_t count) {
    return "Owned: " + std::to_string(count);
}

void ShopButtonScript::RefreshStats() {
    if (!tank) return;
    // Without template stats the record keeps the ones it has.
    if (const std::optional<TemplateStats> stats = PrefabStats::Of(*tank)) StatTable::ToRecord(*stats, *tank);
}
