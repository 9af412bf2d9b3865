/*
 * Keeps the territories' live state in step with the preferences store, the text records and the
 * map screen. LoadCQInfos and DeserialzieTerritory write into the territories, while SaveConquest
 * and SerializeTerritory read them back out. InitializeCQ redraws defenders and flags from that
 * state and ends in UpdateData, which works out the tier flags afresh. PlayerATTACKED may launch a
 * counter-attack before it refreshes and saves, and closing, pausing or quitting settles waiting
 * attacks first.
 */
#include "conquest/ConquestManager.h"

#include "conquest/CQResultPanel.h"
#include "conquest/TerritorryScript.h"
#include "core/Engine.h"
#include "core/LogValue.h"
#include "data/ProfileKeys.h"
#include "data/Storage.h"
#include "data/TerritoryText.h"
#include "platform/Prefs.h"
#include "ui/Label.h"

namespace {

// "YOU" is an owner but not a nation: it has a flag and no models, so Model would return null for
// it.
bool IsNation(std::string_view name) {
    return name == "USA" || name == "USSR" || name == "GERMANY";
}

}  // namespace

// Reads the flags as UpdateData last left them, so a change of owner shows here only after the
// next UpdateData.
bool ConquestManager::TierFlag(int32_t tier, std::string_view nation) const {
    const bool usa = nation == "USA";
    const bool ussr = nation == "USSR";
    const bool germany = nation == "GERMANY";
    switch (tier) {
        case 2:
            return (usa && TIER2USA) || (ussr && TIER2USSR) || (germany && TIER2GERMANY);
        case 3:
            return (usa && TIER3USA) || (ussr && TIER3USSR) || (germany && TIER3GERMANY);
        case 4:
            return (usa && TIER4USA) || (ussr && TIER4USSR) || (germany && TIER4GERMANY);
        default:
            return false;
    }
}

const engine::Template* ConquestManager::Model(std::string_view nation, int32_t tier) const {
    const engine::Template* const usa[] = {USAT1, USAT2, USAT3, USAT4};
    const engine::Template* const ussr[] = {USSR1, USSR2, USSR3, USSR4};
    const engine::Template* const germany[] = {GERMANY1, GERMANY2, GERMANY3, GERMANY4};
    if (tier < 1 || tier > 4) return nullptr;
    // Tier 1 sits at index 0, so Model("USSR", 3) reads ussr[2], which is USSR3. The range check
    // above keeps the index inside the four entries.
    const auto k = static_cast<size_t>(tier - 1);
    if (nation == "USA") return usa[k];
    if (nation == "USSR") return ussr[k];
    if (nation == "GERMANY") return germany[k];
    return nullptr;
}

const FlagPicture* ConquestManager::FlagOf(std::string_view owner) const {
    if (owner == "USA") return &USA;
    if (owner == "USSR") return &USSR;
    if (owner == "GERMANY") return &GERMANY;
    if (owner == "YOU") return &YOU;
    return nullptr;
}

// Only the upper bound needs a test: a negative index cast to size_t becomes huge and gives null
// as well. A null result also covers a list entry whose reference is unset.
TerritorryScript* ConquestManager::At(size_t i) const {
    return i < territories.size() ? territories[i].get() : nullptr;
}

void ConquestManager::SetMoney() {
    if (engine::Label* m = Moni.get()) {
        m->text = std::to_string(Storage::instance ? Storage::instance->PlayerMoney : 0) + "$";
    }
}

void ConquestManager::UpdateData() {
    SetMoney();
    // Every flag is cleared first, because the loop below only sets them; without this a lost
    // territory would keep its tier unlocked.
    TIER2USA = TIER2GERMANY = TIER2USSR = false;
    TIER3USA = TIER3GERMANY = TIER3USSR = false;
    TIER4USA = TIER4GERMANY = TIER4USSR = false;
    // Rows are tiers 2 to 4 and columns are USA, GERMANY, USSR, the order the indexes below rely
    // on. A held tier 3 territory with mother nation GERMANY sets flags[1][1], which is
    // TIER3GERMANY.
    bool* const flags[3][3] = {{&TIER2USA, &TIER2GERMANY, &TIER2USSR},
                               {&TIER3USA, &TIER3GERMANY, &TIER3USSR},
                               {&TIER4USA, &TIER4GERMANY, &TIER4USSR}};
    for (const auto& ref : territories) {
        const TerritorryScript* t = ref.get();
        // The tier test also protects the row index: tier 1 would give -1, and tier 5 would run
        // past the table.
        if (!t || t->owner != "YOU" || t->tier < 2 || t->tier > 4) continue;
        const auto row = static_cast<size_t>(t->tier - 2);
        if (t->motherowner == "USA") *flags[row][0] = true;
        if (t->motherowner == "GERMANY") *flags[row][1] = true;
        if (t->motherowner == "USSR") *flags[row][2] = true;
    }
}

void ConquestManager::InitializeCQ() {
    SetMoney();
    if (engine::GameObject* shown = map ? map.get() : &gameObject()) shown->SetActive(true);
    if (CQResultPanel* result = ResultPanel.get()) result->Close();
    if (engine::GameObject* block = UIBlock.get()) block->SetActive(false);
    for (const auto& ref : territories) {
        TerritorryScript* t = ref.get();
        if (!t) continue;
        // Defenders always come in the tier-1 model of the owner, or of the mother nation for a
        // territory the player holds; the flag is the owner's.
        const std::string& nation = t->owner == "YOU" ? t->motherowner : t->owner;
        const FlagPicture* flag = FlagOf(t->owner);
        // A territory whose owner has no flag, or whose nation is unknown, is left as it was. One
        // held by the player with mother nation USSR gets the USSR1 model under the YOU flag.
        if (flag && IsNation(nation)) t->Initailize(Model(nation, 1), *flag);
    }
    UpdateData();
}

void ConquestManager::LoadCQ() {
    LoadCQInfos();
    InitializeCQ();
}

void ConquestManager::LoadCQInfos() {
    engine::Prefs& prefs = engine().prefs();
    for (size_t i = 0; i < territories.size(); ++i) {
        TerritorryScript* t = At(i);
        if (!t) continue;
        const auto index = static_cast<int32_t>(i);
        TerritoryText::Record r{t->power, t->health, t->tier, t->owner, index};
        for (const TerritoryText::Field& f : TerritoryText::kFields) {
            r.*f.member = prefs.GetInt(TerritoryText::Key(f.key, index), r.*f.member);
        }
        r.owner = prefs.GetString(TerritoryText::Key(TerritoryText::kOwnerKey, index), r.owner);
        // The record is repaired as a whole before any of it is copied, so the territory does not
        // receive the raw stored values.
        TerritoryText::Repair(r, ProfileKeys::kSavedSource, engine().log());
        t->power = r.power;
        t->health = r.health;
        t->tier = r.tier;
        t->owner = std::move(r.owner);
    }
}

void ConquestManager::SaveConquest() {
    engine::Prefs& prefs = engine().prefs();
    for (size_t i = 0; i < territories.size(); ++i) {
        const TerritorryScript* t = At(i);
        if (!t) continue;
        const auto index = static_cast<int32_t>(i);
        // The owner stays empty in this record because the loop writes just the numeric fields;
        // the owner string is saved straight from the territory below.
        const TerritoryText::Record r{t->power, t->health, t->tier, {}, index};
        for (const TerritoryText::Field& f : TerritoryText::kFields) {
            prefs.SetInt(TerritoryText::Key(f.key, index), r.*f.member);
        }
        prefs.SetString(TerritoryText::Key(TerritoryText::kOwnerKey, index), t->owner);
    }
}

void ConquestManager::PlayerATTACKED() {
    SetMoney();
    for (const auto& ref : territories) {
        if (TerritorryScript* t = ref.get()) t->UpdateStatus();
    }
    engine::Random& random = engine().random();
    // Range excludes its upper end, so the draws 41 to 98 count: 58 of 99, or roughly 59 percent
    // of turns.
    if (random.Range(0, kCounterDraws) >= kCounterFrom) {
        std::vector<TerritorryScript*> held;
        for (const auto& ref : territories) {
            if (TerritorryScript* t = ref.get(); t && t->owner == "YOU") held.push_back(t);
        }
        // With no territory held there is nothing to pick from, and the turn passes without a
        // counter-attack.
        if (!held.empty()) {
            TerritorryScript* picked = held[static_cast<size_t>(random.Range(0, static_cast<int>(held.size())))];
            // The attackers use the mother nation's model at the territory's own tier, unlike the
            // defenders in InitializeCQ, which stay at tier 1.
            const engine::Template* model = Model(picked->motherowner, picked->tier);
            const int32_t power = random.Range(kCounterPowerMin, kCounterPowerEnd);
            picked->AttackTerritory(power, model);
        }
    }
    // Refresh and save come last so that they work from the territories as the counter-attack call
    // leaves them.
    InitializeCQ();
    SaveConquest();
}

bool ConquestManager::AttackUnderWay() const {
    for (const auto& ref : territories) {
        if (const TerritorryScript* t = ref.get(); t && t->ResultPending()) return true;
    }
    return false;
}

void ConquestManager::FinishAttacks() {
    for (const auto& ref : territories) {
        if (TerritorryScript* t = ref.get()) t->FinishAttack();
    }
}

void ConquestManager::Close() {
    // Hiding the map would stop the wait with the tanks already gone and the territory not yet
    // settled.
    FinishAttacks();
    SaveConquest();
    if (engine::GameObject* shown = map ? map.get() : &gameObject()) shown->SetActive(false);
}

void ConquestManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    // The game may never come back from the background to end the wait.
    FinishAttacks();
    SaveConquest();
    // The profile store may have written the file before this hook ran.
    engine().prefs().Save();
}

void ConquestManager::OnApplicationQuit() {
    if (!AttackUnderWay()) return;
    FinishAttacks();
    engine().prefs().Save();
}

int32_t ConquestManager::TerritoryCount() const {
    return static_cast<int32_t>(territories.size());
}

std::string ConquestManager::SerializeTerritory(int32_t i) const {
    // An index outside the list, or an unset entry, gives an empty string instead of a record.
    const TerritorryScript* t = i >= 0 ? At(static_cast<size_t>(i)) : nullptr;
    if (!t) return {};
    return TerritoryText::Write({t->power, t->health, t->tier, t->owner, i});
}

void ConquestManager::DeserialzieTerritory(const std::string& x) {
    TerritoryText::Record record;
    std::string why;
    if (!TerritoryText::Parse(x, record, why)) {
        engine().log().Error("Territory text refused: \"" + engine::LogValue(x) + "\" " + engine::LogValue(why));
        return;
    }
    // The index comes from the text, so it is looked up before anything is changed; At answers
    // null for one outside the list.
    TerritorryScript* t = At(static_cast<size_t>(record.index));
    if (!t) {
        engine().log().Error("Territory text refused: \"" + engine::LogValue(x) + "\" the map has no territory " +
                             std::to_string(record.index));
        return;
    }
    TerritoryText::Repair(record, ProfileKeys::kCloudSource, engine().log());
    t->power = record.power;
    t->health = record.health;
    t->tier = record.tier;
    t->owner = std::move(record.owner);
    // This writes all territories, not just the changed one. The screen and the tier flags are not
    // refreshed here; InitializeCQ does that.
    SaveConquest();
}
