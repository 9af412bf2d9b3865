/*
 * Shows six upgrade rows for the tank that the tank panel holds and carries out a purchased step.
 * Iniialize copies that tank pointer and redraws each row from TankUpgrade's level, price and
 * gain, and from the stored money. Upgrade pays, changes the record, then refreshes the tank
 * panel, the garage and this panel in turn. The tank is shared with the store's owned list, so a
 * step made here changes the record the rest of the garage shows.
 */
#include "garage/UpgradePanel.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <type_traits>

#include "data/StatTable.h"
#include "data/Storage.h"
#include "garage/GarageScript.h"
#include "garage/TankPanelScript.h"
#include "garage/TankStats.h"
#include "garage/TankUpgrade.h"
#include "shell/UIAudio.h"
#include "ui/Button.h"
#include "ui/Label.h"

// The position in this table is also the index into previews and notes, so reordering rows means
// rewiring those labels too. The member pointers are resolved against the panel instance with
// this->*.
const std::array<UpgradePanel::Track, 6> UpgradePanel::kTracks{{
    {TankStat::Health, &UpgradePanel::Upgrade_health, &UpgradePanel::Upgrade_health_cost, &UpgradePanel::statsHp},
    {TankStat::Armor, &UpgradePanel::Upgrade_armor, &UpgradePanel::Upgrade_armor_cost, &UpgradePanel::statsArmor},
    {TankStat::Damage, &UpgradePanel::Upgrade_damage, &UpgradePanel::Upgrade_damage_cost, &UpgradePanel::statsDmg},
    {TankStat::Precision, &UpgradePanel::Upgrade_precision, &UpgradePanel::Upgrade_precision_cost,
     &UpgradePanel::statsAim},
    {TankStat::Penetration, &UpgradePanel::Upgrade_penetration, &UpgradePanel::Upgrade_penetratio_cost,
     &UpgradePanel::statsPen},
    {TankStat::ReloadTime, &UpgradePanel::Upgrade_reload_time, &UpgradePanel::Upgrade_reload_time_cost,
     &UpgradePanel::statsReload},
}};

namespace {

// A reload time to the hundredth, enough to see a 3 % step.
std::string Seconds(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

}  // namespace

// Uses the same gain functions as the real step, so the promised number is the one a purchase
// gives: an Armor of 120 gains 2.4, cut to 2, and reads "120 → 122".
std::string UpgradePanel::Preview(const Tank& tank, TankStat stat) {
    std::string text;
    StatTable::Visit(stat, [&](const auto& field) {
        const auto value = tank.*field.record;
        const bool more = TankUpgrade::Level(tank, stat) < StatTable::kLastLevel;
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) {
            text = Seconds(value);
            if (more) text += " \u2192 " + Seconds(TankUpgrade::ReloadAfterStep(value));
        } else {
            text = std::to_string(value);
            if (more) text += " \u2192 " + std::to_string(value + TankUpgrade::Gain(stat, value));
        }
    });
    return text;
}

// Safe to call repeatedly: the first loop makes the buttons pressable again and the second only
// switches off those that CanStep refuses. Without the first loop, a button once disabled for lack
// of money would stay disabled after the money came in. With no tank, the labels and bars keep
// their last contents.
void UpgradePanel::Iniialize() {
    gameObject().SetActive(true);
    TankPanelScript* panel = tankpanel.get();
    tank = panel ? panel->Tonk() : nullptr;
    // With no tank shown there is nothing to upgrade.
    for (const Track& t : kTracks) {
        if (engine::Button* b = (this->*t.button).get()) b->interactable = static_cast<bool>(tank);
    }
    if (!tank) return;
    const int32_t money = Storage::instance ? Storage::instance->PlayerMoney : 0;

    for (size_t row = 0; row < kTracks.size(); ++row) {
        const Track& t = kTracks[row];
        const int32_t level = TankUpgrade::Level(*tank, t.stat);
        if (engine::Label* l = previews[row].get()) l->text = Preview(*tank, t.stat);
        // The step stays on offer; the row only says plainly what it buys.
        const bool nothing = level < StatTable::kLastLevel && !TankUpgrade::StepGains(*tank, t.stat);
        if (engine::Label* l = notes[row].get()) l->text = nothing ? kNoGain : "";
        if (TankStats* bar = (this->*t.bar).get()) bar->SetFill(level);
        if (engine::Button* b = (this->*t.button).get(); b && !TankUpgrade::CanStep(*tank, t.stat, money)) {
            b->interactable = false;
        }
        if (engine::Label* cost = (this->*t.cost).get()) {
            const std::optional<int32_t> price = TankUpgrade::NextPrice(*tank, t.stat);
            // Three outcomes: a price, an empty label when a tank below the last level has no
            // price for its step, or "MAX" from the last level on.
            cost->text = price ? std::to_string(*price) : level < StatTable::kLastLevel ? "" : kMax;
        }
    }
}

void UpgradePanel::Upgrade(TankStat stat) {
    Storage* store = Storage::instance;
    if (!store || !tank) return;
    const std::optional<int32_t> price = TankUpgrade::NextPrice(*tank, stat);
    const TankList& owned = store->PlayerOwnedTanks;
    // The search compares shared pointers, so it finds this very record and not another tank with
    // equal stats.
    auto at = std::find(owned.begin(), owned.end(), tank);
    // Spend stands last on purpose: a missing price or a tank no longer owned stops the chain
    // before money is touched.
    if (!price || at == owned.end() || !store->Spend(*price)) return;
    TankUpgrade::Step(**at, stat);
    if (UIAudio* audio = uiAudio.get()) audio->F_PlayBuySfx();

    // The tank panel goes first because Iniialize below reads the tank back from it through Tonk.
    if (TankPanelScript* panel = tankpanel.get()) panel->Initialize(*at);
    if (GarageScript* garage = GS.get()) garage->InitializeGarage();
    Iniialize();
}

void UpgradePanel::Close() {
    gameObject().SetActive(false);
    if (GarageScript* garage = GS.get()) garage->InitializeGarage();
}
