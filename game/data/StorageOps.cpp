/*
 * Changes the store's money, garage and battle state in small steps that the larger ones are built
 * from. Buying spends and then adds the tank; selling removes it and then earns, with the career
 * totals updated along the way. A battle's tank lists are filled at its start and drained one
 * record at a time, while kills and rewards add up until the count is dropped.
 */
#include <algorithm>

#include "data/Money.h"
#include "data/Storage.h"

// The store's named changes: money, the garage and the battle hand-off.

bool Storage::Spend(int32_t amount) {
    // A negative amount would raise the money if subtracted. With 100 held, spending 100 leaves 0,
    // and spending 101 changes nothing.
    if (amount < 0 || PlayerMoney < amount) return false;
    PlayerMoney = Money::Subtract(PlayerMoney, amount);
    career.Spent(amount);
    return true;
}

void Storage::Earn(int32_t amount) {
    const int32_t before = PlayerMoney;
    PlayerMoney = Money::Add(PlayerMoney, amount);
    // What really came in: money held at its limit gains nothing.
    career.Earned(Money::Subtract(PlayerMoney, before));
}

void Storage::AddTank(std::shared_ptr<Tank> tank) {
    PlayerOwnedTanks.push_back(std::move(tank));
}

// Matches by address, so a copy of an owned tank is not found. The erase may free the record, so
// don't use the pointer afterwards.
bool Storage::RemoveTank(const Tank* tank) {
    if (!tank) return false;
    auto it = std::find_if(PlayerOwnedTanks.begin(), PlayerOwnedTanks.end(),
                           [&](const std::shared_ptr<Tank>& owned) { return owned.get() == tank; });
    if (it == PlayerOwnedTanks.end()) return false;
    PlayerOwnedTanks.erase(it);
    return true;
}

bool Storage::BuyTank(std::shared_ptr<Tank> tank, int32_t price) {
    // The null check comes first, so a missing tank costs nothing.
    if (!tank || !Spend(price)) return false;
    AddTank(std::move(tank));
    career.TankBought();
    return true;
}

bool Storage::SellTank(const Tank* tank, int32_t price) {
    // Removing first means a tank that isn't in the garage pays nothing, nor does a second sale.
    if (!RemoveTank(tank)) return false;
    Earn(price);
    career.TankSold();
    return true;
}

void Storage::EmptyGarage() {
    PlayerOwnedTanks.clear();
}

void Storage::StartBattle(TankList team, TankList enemies, int32_t level) {
    PlayerTanks = std::move(team);
    EnemyTanks = std::move(enemies);
    actualelevel = level;
}

void Storage::StartSiege(TankList team, int32_t difficulty) {
    PlayerTanks = std::move(team);
    actualelevel = difficulty;
}

void Storage::StartTutorialBattle(TankList team) {
    PlayerTanks = std::move(team);
}

// Takes from the back: a list A, B, C hands out C, B, A, then null.
std::shared_ptr<Tank> Storage::TakeBattleTank(bool player) {
    TankList& list = player ? PlayerTanks : EnemyTanks;
    if (list.empty()) return nullptr;
    std::shared_ptr<Tank> record = std::move(list.back());
    list.pop_back();
    return record;
}

void Storage::ClearKills() {
    destroyed = 0;
}

void Storage::CountKill(int32_t rewardForDestroy) {
    destroyed = Money::Add(destroyed, 1);
    earned = Money::Add(earned, rewardForDestroy);
}

void Storage::WinBattle() {
    win = true;
}

void Storage::DropBattleCount() {
    earned = 0;
    destroyed = 0;
    win = false;
}

void Storage::FinishFirstRun() {
    Tutorial = false;
}

void Storage::ReopenFirstRun() {
    Tutorial = true;
}
