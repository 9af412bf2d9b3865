/*
 * Keeps both sides supplied with tanks. SpawnTank obtains a record from storage, a tutorial pool
 * or the siege draw, places an instance on a free slot and writes the record's values onto it; the
 * tank is then tracked in arriving_ until it has started. TankDestroy reverses this by freeing
 * list entry and slot, checks whether the battle is over and then asks SpawnTank for a
 * replacement. The slots and MaxPower carry state from one spawn to the next, so the order of
 * these steps matters.
 */
#include <algorithm>

#include "battle/director/GameManager.h"
#include "battle/director/TutorialOverlay.h"
#include "battle/tank/TankScript.h"
#include "core/Engine.h"
#include "core/LogValue.h"
#include "core/Template.h"
#include "data/PerkTable.h"
#include "data/StatTable.h"
#include "data/Storage.h"

// The team side of the director: spawning, siege draws, destruction and reserves.

TemplateStats GameManager::TemplateDefaults(const engine::Template* t) {
    if (!t) return {};
    // The result is kept per template, so the temporary copy is built only on the first request.
    if (auto it = defaultsCache_.find(t); it != defaultsCache_.end()) return it->second;
    // A copy under a hidden holder never wakes, so it neither registers nor touches physics.
    engine::GameObject& holder = engine().CreateGameObject("template defaults");
    holder.SetActive(false);
    engine::GameObject& copy = engine().Instantiate(*t, &holder);
    TemplateStats s;
    if (const TankScript* ts = copy.GetComponent<TankScript>()) StatTable::CopySpelled(*ts, s);
    engine().Destroy(&holder);
    defaultsCache_[t] = s;
    return s;
}

std::shared_ptr<Tank> GameManager::TutorialRecord(const TankList& pool) {
    if (pool.empty()) return nullptr;
    const auto& pick = pool[static_cast<size_t>(engine().random().Range(0, static_cast<int>(pool.size())))];
    if (!pick) return nullptr;
    // Works on a copy, because the stats written next would otherwise change the pool's own
    // record, which can be drawn again.
    auto copy = std::make_shared<Tank>(*pick);
    StatTable::ToRecord(TemplateDefaults(copy->prefabUP), *copy);
    return copy;
}

void GameManager::WriteStats(TankScript& t, const Tank& record) {
    StatTable::FromRecord(record, t);
    // The record holds perks as names and the tank as ids, so they are parsed apart from the
    // stats.
    t.perk1 = PerkTable::Parse(record.perk1);
    t.perk2 = PerkTable::Parse(record.perk2);
    t.passiveperk = PerkTable::Parse(record.passiveperk);
    t.DeadPrefab = record.dead;
}

void GameManager::SpawnTank(bool _pcontrolled, bool _reinforcment) {
    Storage* st = Storage::instance;
    difficulty = st ? st->actualelevel : 0;
    const bool tut = TutorialBattle();

    std::shared_ptr<Tank> record;
    if (_pcontrolled) {
        if (tut && _reinforcment) {
            record = TutorialRecord(TutorialHelp);
        } else if (st) {
            record = st->TakeBattleTank(true);
        }
    } else if (tut) {
        record = TutorialRecord(TutorialEnemies);
    } else if (difficulty < 0) {
        record = DrawTank();
    } else if (st) {
        record = st->TakeBattleTank(false);
    }
    if (!record) {
        engine().log().Warning(_pcontrolled ? "no player tank left to spawn" : "no enemy tank left to spawn");
        return;
    }

    auto& slots = _pcontrolled ? TransformsUP : TransformsDOWN;
    // Takes the first slot without a user; TankDestroy empties UsedBy to make one free again.
    auto slot = std::find_if(slots.begin(), slots.end(), [](const Position& p) { return !p.UsedBy; });
    if (slot == slots.end()) return;  // the record is used up all the same
    const engine::Template* prefab = _pcontrolled ? record->prefabUP : record->prefabDown;
    if (!prefab || !slot->position) {
        engine().log().Error("tank " + engine::LogValue(record->name) +
                             " cannot be spawned: no battle template or slot point");
        return;
    }
    const engine::Transform& place = slot->position->transform();
    // A reinforcement appears at the slot's separate entry point if there is one, while OriginPos
    // below still gets the slot's own place. The first tanks appear directly on it.
    const engine::Transform& enter =
        _reinforcment && slot->positionSpawn ? slot->positionSpawn->transform() : slot->position->transform();
    engine::GameObject& tank = engine().Instantiate(*prefab, enter.position(), _pcontrolled ? place.rotation() : 0.f);
    slot->UsedBy = &tank;
    TankScript* ts = tank.GetComponent<TankScript>();
    if (!ts) {
        engine().log().Error("battle template " + engine::LogValue(prefab->name()) + " has no TankScript");
        return;
    }
    // Tanks that have started or are gone are dropped here, so the list does not grow with each
    // reinforcement.
    std::erase_if(arriving_, [](const engine::Ref<TankScript>& t) { return !t || t->started(); });
    arriving_.emplace_back(ts);
    ts->OriginPos = place.position();
    if (_pcontrolled) {
        ts->PlayerControlled = true;
        WriteStats(*ts, *record);
        return;
    }
    ts->rewardfordestroy = record->RewardForDestroy;
    ts->DeadPrefab = record->dead;
    // Such a record sets only the reward and the dead prefab, so this return must come after those
    // two and before WriteStats.
    if (record->name == "prefab") return;  // keeps its template's own stats and perks
    ts->PlayerControlled = false;
    WriteStats(*ts, *record);
}

std::shared_ptr<Tank> GameManager::DrawTank() {
    Storage* st = Storage::instance;
    if (!st) return nullptr;
    engine::Random& random = engine().random();
    // The window is at most 100 wide: a MaxPower of 50 gives 0 to 50, and 200 gives 100 to 200.
    const int32_t low = std::max(0, MaxPower - 100);
    std::vector<const SiegeEnemy*> candidates;
    for (const SiegeEnemy& e : st->siegeEnemies) {
        if (e.tank && e.Power >= low && e.Power <= MaxPower) candidates.push_back(&e);
    }
    std::shared_ptr<Tank> copy;
    if (!candidates.empty()) {
        const auto* pick = candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
        copy = std::make_shared<Tank>(*pick->tank);
    }
    // Each draw raises the window by 5, even one that found no candidate, until the top reaches
    // 250 and the window rests at 150 to 250.
    if (MaxPower < 250) MaxPower += 5;
    if (!copy) {
        engine().log().Error("no siege enemy with power " + std::to_string(low) + " to " +
                             std::to_string(MaxPower - 5));
        return nullptr;
    }
    const auto& active = st->ActivePerks;
    auto drawActive = [&]() -> const Perk& {
        return active[static_cast<size_t>(random.Range(0, static_cast<int>(active.size())))];
    };
    // 51 to 99 passes, so 49 draws in 100 give a first perk. Of those, 19 in 100 may add a second.
    if (random.Range(0, 100) >= 51 && !active.empty()) {
        const Perk& first = drawActive();
        copy->perk1 = first.name;
        const PerkId firstId = PerkTable::Parse(first.name);
        // Checks that a perk with a different id exists; without it the loop below would never end
        // when all entries share one id.
        const bool another = std::any_of(active.begin(), active.end(),
                                         [&](const Perk& p) { return PerkTable::Parse(p.name) != firstId; });
        if (random.Range(0, 100) >= 81 && another) {
            const Perk* second = nullptr;
            do {
                second = &drawActive();
            } while (PerkTable::Parse(second->name) == firstId);
            copy->perk2 = second->name;
        }
    }
    const auto& passive = st->PassivePerks;
    if (random.Range(0, 100) >= 51 && !passive.empty()) {
        copy->passiveperk = passive[static_cast<size_t>(random.Range(0, static_cast<int>(passive.size())))].name;
    }
    return copy;
}

// Tanks that are spawned but not started count as present. Otherwise losing the last listed tank
// would end the battle while its replacement is still on the way.
bool GameManager::SideEmpty(bool player) {
    if (!Living(player ? PlayerTanks : AITanks).empty()) return false;
    return std::none_of(arriving_.begin(), arriving_.end(), [player](const engine::Ref<TankScript>& t) {
        return t && !t->started() && !t->destroyRequested() && t->PlayerControlled == player;
    });
}

void GameManager::TankDestroy(TankScript& tank, bool _pcontrolled) {
    Storage* st = Storage::instance;
    engine::GameObject* object = &tank.gameObject();
    // This and the listed check are taken before the tank is removed, as they could not be told
    // afterwards.
    const bool wasReady = ReadyTank.get() == &tank;
    auto& list = _pcontrolled ? PlayerTanks : AITanks;
    const bool listed = std::any_of(list.begin(), list.end(), [&](const auto& t) { return t.get() == &tank; });
    std::erase_if(list, [&](const engine::Ref<TankScript>& t) { return t.get() == &tank; });
    // The slot is freed before the spawns at the end, so a replacement can take it.
    for (Position& p : _pcontrolled ? TransformsUP : TransformsDOWN) {
        if (p.UsedBy.get() == object) p.UsedBy.reset();
    }
    if (!_pcontrolled) {
        // A kill by a shell still in flight after the end is counted but pays nothing: the end
        // panel has shown the earnings the settlement pays.
        if (st) st->CountKill(GameEnded ? 0 : tank.rewardfordestroy);
        if (!t2) {
            t2 = true;
            if (tutorial) tutorial->Initialize();
        }
    }
    // A siege never runs out of enemies: a new one is already on its way.
    const bool siegeEnemy = !_pcontrolled && difficulty < 0;
    // Only a tank that was still in its list can end the battle, so a second call for the same
    // tank does not report the end again.
    if (listed && !siegeEnemy && SideEmpty(_pcontrolled)) EndGame(!_pcontrolled);
    engine().Destroy(object);
    // The turn of a tank destroyed while it held it ends here; nothing of it will land.
    if (wasReady) EndTurnOfLostTank();

    if (TutorialBattle()) {
        // When the tutorial's player is down to one listed tank, two helpers are sent in; the
        // phase flag only limits the tutorial message to the first time.
        if (PlayerTanks.size() == 1) {
            if (!t3) {
                if (tutorial) tutorial->Initialize();
                t3 = true;
            }
            SpawnTank(true, true);
            SpawnTank(true, true);
        }
        // Each loss, on either side, uses up one of the remaining enemy reinforcements.
        if (remaining > 0) {
            --remaining;
            SpawnTank(false, true);
            return;
        }
    }
    if (difficulty < 0) {
        SpawnTank(false, true);
        return;
    }
    // SpawnTank takes a record before it looks for a slot, so a call with all slots filled would
    // use up a waiting enemy for nothing. Player tanks get no replacement here.
    if (st && !st->EnemyTanks.empty() && AITanks.size() < TransformsDOWN.size()) SpawnTank(false, true);
}
