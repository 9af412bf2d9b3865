/*
 * Works out what a finished battle pays. Of reads the store once and fixes the amounts, MoneyAfter
 * adds them to a balance, and AddedTo turns that into a difference. Of has to run before the next
 * level is unlocked, because RewardOpen takes the lock as the sign that the reward is still due.
 */
#include "data/BattleSettlement.h"

#include "data/Money.h"
#include "data/Storage.h"

BattleSettlement BattleSettlement::Of(const Storage& store, bool doubled, int32_t bonus) {
    BattleSettlement s;
    s.earnings = int64_t{store.earned} + (doubled ? store.earned : 0);
    s.bonus = bonus;
    // Level 0 is no contract: there is no contract before index 0 whose reward could be due.
    if (store.actualelevel >= 1 && store.win && RewardOpen(store)) {
        s.rewardDue = true;
        s.contractReward = ContractReward(store);
    }
    return s;
}

int32_t BattleSettlement::ContractReward(const Storage& store) {
    const int64_t index = int64_t{store.actualelevel} - 1;
    if (index < 0 || index >= static_cast<int64_t>(store.SummerLevelStats.size())) return 0;
    return store.SummerLevelStats[static_cast<size_t>(index)].Reward;
}

bool BattleSettlement::RewardOpen(const Storage& store) {
    // The level played is also the index of the next one, as the list starts at 0: level 3 is
    // entry 2 and opens entry 3.
    const int32_t next = store.actualelevel;
    return next >= 0 && next < static_cast<int64_t>(store.SummerLevelStats.size()) &&
           !store.SummerLevelStats[static_cast<size_t>(next)].unlocked;
}

int32_t BattleSettlement::MoneyAfter(int32_t money) const {
    int32_t after = Money::Clamp(int64_t{money} + earnings + bonus);
    if (rewardDue) after = Money::Add(after, contractReward);
    return after;
}

int32_t BattleSettlement::AddedTo(int32_t money) const {
    return Money::Clamp(int64_t{MoneyAfter(money)} - money);
}
