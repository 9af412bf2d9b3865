/*
 * Builds the store's catalogue lists, claims the single live slot, starts the profile and settles
 * battles. LoadCatalogue has to run before Start: Start takes the stat bounds from Prefabs, and
 * saved tanks find their templates in Prefabs or PremiumTanks through JoinTemplates. Start
 * connects the cloud and save listeners first, then the conquest map, and reads the profile last.
 * EndBattle turns the hand-off fields into money, unlocks and records, then clears them for the
 * next battle.
 */
#include "data/Storage.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "core/Engine.h"
#include "core/Template.h"
#include "data/BattleSettlement.h"
#include "data/Catalogue.h"
#include "data/Money.h"
#include "data/Names.h"
#include "platform/Device.h"

// A second call replaces the lists instead of adding to them, and a null source leaves them empty.
void Storage::LoadCatalogue(std::shared_ptr<const Catalogue> source, const engine::TemplateRegistry& templates) {
    catalogue = std::move(source);
    Prefabs.clear();
    PremiumTanks.clear();
    SummerLevelStats.clear();
    siegeEnemies.clear();
    ActivePerks.clear();
    PassivePerks.clear();
    if (!catalogue) return;
    const Catalogue& cat = *catalogue;

    for (const TankKind& kind : cat.kinds) {
        // Premium kinds stay out of Prefabs, so they do not count in the stat bounds, and
        // JoinTemplates does not find them for an ordinary tank.
        if (kind.premium) continue;
        Prefabs.push_back(PrefabTank{kind.name, templates.Find(kind.prefabUP), templates.Find(kind.prefabDown),
                                     templates.Find(kind.model), templates.Find(kind.dead)});
    }
    // A name without a kind is skipped and the entries after it move up one;
    // AddStarterPremiumTanks, which picks by position, depends on that order.
    for (const std::string& name : cat.premium) {
        if (const TankKind* kind = cat.FindKind(name)) PremiumTanks.push_back(Catalogue::MakeTank(*kind, templates));
    }
    for (const CatalogueContract& c : cat.contracts) {
        Contract contract;
        contract.Level = c.Level;
        contract.Reward = c.Reward;
        contract.unlocked = c.unlocked;
        for (const CatalogueEnemy& e : c.enemies) {
            const TankKind* kind = cat.FindKind(e.tank);
            // An enemy of an unknown kind is left out; its contract stays, with a shorter list.
            if (!kind) continue;
            auto tank = Catalogue::MakeTank(*kind, templates);
            tank->perk1 = e.perk1;
            tank->perk2 = e.perk2;
            tank->passiveperk = e.passiveperk;
            contract.enemies.push_back(std::move(tank));
        }
        SummerLevelStats.push_back(std::move(contract));
    }
    for (const CatalogueSiegeEnemy& s : cat.siege) {
        if (const TankKind* kind = cat.FindKind(s.tank)) {
            siegeEnemies.push_back(SiegeEnemy{Catalogue::MakeTank(*kind, templates), s.Power});
        }
    }
    ActivePerks = cat.activePerks;
    PassivePerks = cat.passivePerks;
}

void Storage::Awake() {
    // A store already living (and not on its way out) keeps the profile; this copy goes.
    if (!ClaimInstance()) return;
    // After the duplicate test: marking keeps the whole root, which a duplicate must not do.
    engine().DontDestroyOnLoad(&gameObject());
}

void Storage::Start() {
    // Without them the conquest map and the sound switch would be left out without a word.
    if (!conquestLink) throw std::logic_error("the profile store starts without its conquest link");
    if (!shellLink) throw std::logic_error("the profile store starts without its shell link");
    engine().device().SetKeepScreenAwake(true);
    ConnectCloud();
    ConnectSaves();

    // Above any stat a kind has, so the first kind sets every minimum.
    StatTable::ForEach([&](const auto& stat) { this->*stat.boundMin = 99999; });
    // The maxima start at 0. With two kinds of 400 and 900 health, the first sets both bounds to
    // 400 and the second lifts only the maximum, to 900.
    for (const PrefabTank& p : Prefabs) {
        const TankKind* kind = catalogue ? catalogue->FindOrdinaryKind(p.tank) : nullptr;
        if (kind) SetMaxMIn(kind->stats);
    }

    // LoadProfile changes this only when a flag is stored, so a fresh profile keeps true.
    Tutorial = true;
    if (!CQMNG) CQMNG = conquestLink->FindMap();
    if (ConquestManager* map = CQMNG.get()) {
        conquestLink->LoadCQInfos(*map);
        conquestLink->UpdateData(*map);
    }

    // LoadProfile appends to the garage, so it has to start empty.
    PlayerOwnedTanks.clear();
    LoadProfile();
}

void Storage::Update() {
    if (inBackground_ || instance != this) return;
    const engine::Time& time = engine().time();
    // A frame longer than the engine lets a slow frame owe is a stall (a stopped process, a
    // machine asleep), not play.
    career.AddPlayTime(std::min(time.unscaledDeltaTime(), time.maximumDeltaTime()));
}

void Storage::OnDestroy() {
    ReleaseInstance();
}

void Storage::ReloadStorage() {
    // Replaces the reference even when one is set, unlike Start, because the map owner belongs to
    // the menu scene loaded now.
    CQMNG = conquestLink->FindMap();
    if (ConquestManager* map = CQMNG.get()) conquestLink->LoadCQInfos(*map);
}

bool Storage::CheckInternetConnection() const {
    return engine().device().internetReachability() != engine::NetworkReachability::NotReachable;
}

void Storage::EndBattle(bool _doublerewad, int32_t premiumbonus) {
    const int32_t before = PlayerMoney;
    PlayerMoney = BattleSettlement::Of(*this, _doublerewad, premiumbonus).MoneyAfter(PlayerMoney);
    // The career is given the change in money rather than the computed reward, so it counts what
    // the player really received: 2000 before and 2600 after counts 600.
    career.Earned(Money::Subtract(PlayerMoney, before));

    // Winning contract n opens contract n + 1, the entry at index n; level 0 is no contract.
    const auto count = static_cast<int64_t>(SummerLevelStats.size());
    // With 30 contracts, a win at level 3 opens index 3, the fourth entry. A win at level 30 has
    // no next entry, and the negative siege levels fail the first test.
    if (actualelevel >= 1 && win && actualelevel < count)
        SummerLevelStats[static_cast<size_t>(actualelevel)].unlocked = true;
    // Both calls need the level, the result and the kills, so they come before the fields are
    // cleared below.
    records.Settle(actualelevel, win, destroyed, SummerLevelStats.size());
    career.SettleBattle(actualelevel, win, destroyed);

    actualelevel = 0;
    earned = 0;
    destroyed = 0;
    EnemyTanks.clear();
    PlayerTanks.clear();
    win = false;
    BFB = true;
}

void Storage::AddStarterPremiumTanks() {
    static constexpr std::array<std::string_view, 3> targets{"t-34-85", "m4a3e8", "Tiger"};
    for (size_t k = 0; k < targets.size(); ++k) {
        bool owned = false;
        for (const auto& t : PlayerOwnedTanks) {
            if (t && t->IsPremium && Names::SameIgnoringCase(t->name, targets[k])) owned = true;
        }
        if (owned) continue;
        // The target names only tell what is owned; the record added is the one at the same index.
        // PremiumTanks must therefore begin with these three kinds in this order.
        if (k >= PremiumTanks.size() || !PremiumTanks[k]) {
            engine().log().Error("The premium catalogue has no entry " + std::to_string(k));
            continue;
        }
        PlayerOwnedTanks.push_back(PremiumTanks[k]);
    }
}

// The premium flag alone decides which list is searched, so it must be right before the call. The
// template fields are written only on a match.
bool Storage::JoinTemplates(Tank& tank) const {
    if (tank.IsPremium) {
        for (const auto& p : PremiumTanks) {
            if (p && Names::SameIgnoringCase(p->name, tank.name)) {
                tank.prefabUP = p->prefabUP;
                tank.prefabDown = p->prefabDown;
                tank.model = p->model;
                tank.dead = p->dead;
                return true;
            }
        }
        return false;
    }
    for (const PrefabTank& p : Prefabs) {
        if (Names::SameIgnoringCase(p.tank, tank.name)) {
            tank.prefabUP = p.PUP;
            tank.prefabDown = p.PDN;
            tank.model = p.PM;
            tank.dead = p.PD;
            return true;
        }
    }
    return false;
}
