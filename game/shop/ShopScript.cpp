/*
 * Carries a tank from selection to purchase. An entry's press calls SpawnModel, SetStats and
 * SetPrice in turn: SetStats keeps the record in tonk, and SetPrice then decides from the money
 * and the tier whether the buy button works. Purasche checks for a free slot and puts the
 * question, and Buy tests everything again before it calls the store. Money and owned tanks live
 * in Storage::instance, which is looked up at each use and may be null. After a purchase the
 * price, money and standings are shown again to match the store.
 */
#include "shop/ShopScript.h"

#include <array>
#include <cmath>

#include "conquest/ConquestManager.h"
#include "core/Engine.h"
#include "data/DisplayNames.h"
#include "data/Money.h"
#include "data/Names.h"
#include "data/Storage.h"
#include "garage/GarageScript.h"
#include "garage/TankStats.h"
#include "platform/Prefs.h"
#include "shell/ConfirmPanel.h"
#include "shell/GameSettings.h"
#include "shell/MessagePopup.h"
#include "shell/UIAudio.h"
#include "shop/PrefabStats.h"
#include "shop/ShopButtonScript.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

// One closed tier of one nation with its message. A pair without a row, such as tier 1 of a
// nation, is never locked. The country is compared exactly, case included.
struct TierLock {
    int32_t tier;
    std::string_view country;
    std::string_view text;
};

// Word for word as the game has always shown them, "thi tank" of tier 2 included.
constexpr std::array<TierLock, 9> kTierLocks{{
    {2, "USA", "You need to own TIER 2 USA Territory to be able to buy thi tank"},
    {2, "USSR", "You need to own TIER 2 USSR Territory to be able to buy thi tank"},
    {2, "GERMANY", "You need to own TIER 2 GERMANY Territory to be able to buy thi tank"},
    {3, "USA", "You need to own TIER 3 USA Territory to be able to buy this tank"},
    {3, "USSR", "You need to own TIER 3 USSR Territory to be able to buy this tank"},
    {3, "GERMANY", "You need to own TIER 3 GERMANY Territory to be able to buy this tank"},
    {4, "USA", "You need to own TIER 4 USA Territory to be able to buy this tank"},
    {4, "USSR", "You need to own TIER 4 USSR Territory to be able to buy this tank"},
    {4, "GERMANY", "You need to own TIER 4 GERMANY Territory to be able to buy this tank"},
}};

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.get()) l->text = std::move(text);
}

void SetFill(const engine::Ref<TankStats>& bar, int value) {
    if (TankStats* b = bar.get()) b->SetFill(value);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) b->interactable = on;
}

}  // namespace

void ShopScript::Start() {
    InializeShop();
}

void ShopScript::InializeShop() {
    SetText(TierlockTXT, "");
    gameObject().SetActive(true);
    SetInteractable(Buy_button, false);

    for (const auto* bar : {&HP_stats, &Armor_stats, &DMG_stats, &AIM_stats, &PEN_stats, &R_stats}) SetFill(*bar, 0);
    SetText(tank_name, "");

    ShowMoney();

    Storage* store = Storage::instance;
    if (store) {
        store->ReloadStorage();
        // Runs after the reload, because the map is taken from the store as the reload leaves it,
        // and before ShowStandings, whose tier tests read the map's flags.
        if (ConquestManager* map = store->CQMNG.get()) store->conquestLink->UpdateData(*map);
    }
    // With the conquest flags fresh, the lists show what is locked and what is owned.
    ShowStandings();
}

void ShopScript::Close() {
    gameObject().SetActive(false);
    TurnOffModels();
}

void ShopScript::SpawnModel(const std::string& tankname) {
    TurnOffModels();
    TurnOnModel(tankname);
    SetText(tank_name, DisplayName(tankname));
}

void ShopScript::ClearSelection() {
    // With tonk empty Purasche and Buy return at once, and a question still open buys nothing,
    // since its tank no longer matches the selection.
    tonk.reset();
    Price = 0;
    TurnOffModels();
    SetText(tank_name, "");
    for (const auto* bar : {&HP_stats, &Armor_stats, &DMG_stats, &AIM_stats, &PEN_stats, &R_stats}) SetFill(*bar, 0);
    if (engine::Label* l = price_Text.get()) {
        l->text.clear();
        l->gameObject().SetActive(false);
    }
    SetText(TierlockTXT, "");
    SetInteractable(Buy_button, false);
}

void ShopScript::SetStats(std::shared_ptr<Tank> tank) {
    // The selection changes even when there is no store; only the bars are then left as they were.
    tonk = std::move(tank);
    const Storage* store = Storage::instance;
    if (!tonk || !store) return;
    // The bars show the battle template's stats, not the record's own, and fall back to default
    // values when no template is found.
    const TemplateStats t = PrefabStats::Of(*tonk).value_or(TemplateStats{});
    SetFill(HP_stats, CalculateStatsFill(store->hpmin, store->hpmax, t.MaxHP));
    SetFill(Armor_stats, CalculateStatsFill(store->armormin, store->armormax, t.Armor));
    SetFill(DMG_stats, CalculateStatsFill(store->dmgmin, store->dmgmax, t.Damage));
    SetFill(AIM_stats, CalculateStatsFill(store->precmin, store->precmax, t.Precision));
    SetFill(PEN_stats, CalculateStatsFill(store->penmin, store->penmax, t.Penetration));
    // A quicker reload shows more segments.
    SetFill(R_stats, 11 - CalculateStatsFill(ReloadForFill(store->reloadmin), ReloadForFill(store->reloadmax),
                                             ReloadForFill(t.ReloadTime)));
}

void ShopScript::SetPrice(int32_t amaunt) {
    Price = amaunt;
    Storage* store = Storage::instance;
    const int32_t money = store ? store->PlayerMoney : 0;
    const bool affordable = money >= amaunt;
    SetInteractable(Buy_button, affordable);
    if (engine::Label* l = price_Text.get()) {
        l->color = affordable ? affordableColor : tooDearColor;
        l->text = std::to_string(amaunt);
        l->gameObject().SetActive(true);
    }
    ShowMoney();
    SetText(TierlockTXT, "");

    // Without a map TierOpen reports each lockable tier as closed, so the store is reloaded before
    // the tier is tested.
    if (store && !store->CQMNG) store->ReloadStorage();
    // After the money test: a locked tank is never buyable, whatever the money.
    std::string_view lockText;
    if (tonk && !TierOpen(*tonk, lockText)) {
        SetText(TierlockTXT, std::string(lockText));
        SetInteractable(Buy_button, false);
    }
}

void ShopScript::Purasche() {
    Storage* store = Storage::instance;
    if (!store || !tonk) return;
    // Checked before asking, so the player is not asked about a tank there is no room for.
    if (store->PlayerOwnedTanks.size() >= static_cast<size_t>(GarageScript::kSlots)) {
        MessagePopup::Show(*this, mpp, moneypopup.get(), kGarageFull);
        return;
    }
    ConfirmPanel* question = buyQuestion.get();
    // With the question turned off in the settings it goes ahead at once.
    if (!question || !GameSettings::AskFirst(engine().prefs())) {
        Buy(tonk);
        return;
    }
    // The answer may come when the shop is gone, so the callback holds a Ref and checks it. It
    // also keeps the record asked about, which Buy compares with the selection of that moment.
    engine::Ref<ShopScript> self(*this);
    question->Ask({kBuyTitle, BuyQuestion(*tonk, Price, store->PlayerMoney)}, [self, asked = tonk] {
        if (ShopScript* shop = self.get()) shop->Buy(asked);
    });
}

void ShopScript::Buy(const std::shared_ptr<Tank>& asked) {
    Storage* store = Storage::instance;
    // The answer may come after the selection, the money or the map changed: only the tank asked
    // about, still affordable and open, is bought.
    std::string_view lockText;
    if (!store || !tonk || tonk != asked || store->PlayerMoney < Price || !TierOpen(*tonk, lockText)) return;
    // Tested again because the garage may have filled while the question was open.
    if (store->PlayerOwnedTanks.size() >= static_cast<size_t>(GarageScript::kSlots)) {
        MessagePopup::Show(*this, mpp, moneypopup.get(), kGarageFull);
        return;
    }
    // A copy of its own: the same catalogue tank can be bought, upgraded and lost again and again.
    if (!store->BuyTank(std::make_shared<Tank>(*tonk), Price)) return;
    // Reached only when BuyTank returned true, so a refused purchase shows no popup and plays no
    // sound.
    MessagePopup::Show(*this, mpp, moneypopup.get(), "-" + std::to_string(Price) + "$");
    if (UIAudio* audio = uiAudio.get()) audio->F_PlayBuySfx();
    // Judges the same price against the money now left: with 4200 left and a price of 17800 the
    // buy button goes off.
    SetPrice(Price);
    ShowMoney();
    ShowStandings();
}

std::string ShopScript::BuyQuestion(const Tank& tank, int32_t price, int32_t money) {
    return "Buy " + DisplayName(tank.name) + " for " + std::to_string(price) + "$? " +
           std::to_string(Money::Subtract(money, price)) + "$ left";
}

int32_t ShopScript::OwnedCount(const Tank& record) {
    const Storage* store = Storage::instance;
    if (!store) return 0;
    int32_t owned = 0;
    for (const auto& t : store->PlayerOwnedTanks) {
        // A premium tank and a normal one of the same name are counted apart, while names
        // differing only in case count as one. Empty slots in the list are skipped.
        if (t && t->IsPremium == record.IsPremium && Names::SameIgnoringCase(t->name, record.name)) ++owned;
    }
    return owned;
}

void ShopScript::ShowStandings() {
    for (const auto& entry : entries) {
        if (ShopButtonScript* e = entry.get()) e->ShowStanding();
    }
}

void ShopScript::TurnOffModels() {
    for (const auto& model : models) {
        if (engine::GameObject* m = model.get()) m->SetActive(false);
    }
}

void ShopScript::TurnOnModel(const std::string& name) {
    // An unknown name turns nothing on. SpawnModel has hidden every model before this, so the
    // preview then stays empty.
    const std::optional<size_t> index = ModelIndex(name);
    if (!index) return;
    if (engine::GameObject* m = models[*index].get()) m->SetActive(true);
}

// Starts at 1 and adds one for each of nine thresholds reached. From 100 to 1100 the step is 100,
// so 450 passes 200, 300 and 400 and gives 4. A range under 10 has a step of 0: a value at or
// above min then gives 10, one below it 1.
int32_t ShopScript::CalculateStatsFill(int32_t min, int32_t max, int32_t val) {
    // Wide enough that no range of 32-bit values overflows.
    const int64_t step = (int64_t{max} - int64_t{min}) / 10;
    int32_t result = 1;
    for (int64_t k = 1; k <= 9; ++k) {
        if (int64_t{min} + k * step <= int64_t{val}) ++result;
    }
    return result;
}

// The limits and the tank's own time all pass through here, so they compare on one scale. With
// limits of 3.5 and 13.2 s the range is 3000 to 13000; 5.9 s counts as 5000, fills 3 and is shown
// as 11 - 3 = 8.
int32_t ShopScript::ReloadForFill(float seconds) {
    return static_cast<int32_t>(std::trunc(seconds)) * 1000;
}

std::optional<std::string_view> ShopScript::TierLockText(int32_t tier, std::string_view country) {
    for (const TierLock& lock : kTierLocks) {
        if (lock.tier == tier && lock.country == country) return lock.text;
    }
    return std::nullopt;
}

std::optional<size_t> ShopScript::ModelIndex(std::string_view name) {
    const std::string lower = Names::Lower(name);
    for (size_t k = 0; k < kModelKeys.size(); ++k) {
        // Both sides are lowered because the keys themselves mix cases, as "M4A3E2" does.
        if (Names::Lower(kModelKeys[k]) == lower) return k;
    }
    return std::nullopt;
}

void ShopScript::ShowMoney() {
    const Storage* store = Storage::instance;
    SetText(Pmoney, std::to_string(store ? store->PlayerMoney : 0) + "$");
}

// A tier without a lock message is open even with no store or map; a lockable one needs the map's
// flag, so a missing map means closed. lockText is written only when the answer is false, and it
// points into the constant table, so it stays valid after the call.
bool ShopScript::TierOpen(const Tank& tank, std::string_view& lockText) {
    const std::optional<std::string_view> text = TierLockText(tank.tier, tank.country);
    if (!text) return true;
    const Storage* store = Storage::instance;
    const ConquestManager* map = store ? store->CQMNG.get() : nullptr;
    if (map && map->TierFlag(tank.tier, tank.country)) return true;
    lockText = *text;
    return false;
}
