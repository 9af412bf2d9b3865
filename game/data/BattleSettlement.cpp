#include "data/BattleSettlement.h"

#include "data/Money.h"
#include "data/Storage.h"

BattleSettlement BattleSettlement::Of(const Storage& store, int32_t earned, bool doubled, int32_t bonus) {
    BattleSettlement s;
    s.earnings = int64_t{earned} + (doubled ? earned : 0);
    s.bonus = bonus;
    // Level 0 is no contract: there is no contract before index 0 whose reward could be due. The
    // last level has no next one to open, so it pays no reward either.
    const auto count = static_cast<int64_t>(store.SummerLevelStats.size());
    const int32_t level = store.actualelevel;
    if (level >= 1 && store.win && level < count && !store.SummerLevelStats[static_cast<size_t>(level)].unlocked) {
        s.rewardDue = true;
        s.contractReward = store.SummerLevelStats[static_cast<size_t>(level - 1)].Reward;
    }
    return s;
}

int32_t BattleSettlement::MoneyAfter(int32_t money) const {
    int32_t after = Money::Clamp(int64_t{money} + earnings + bonus);
    if (rewardDue) after = Money::Add(after, contractReward);
    return after;
}

int32_t BattleSettlement::AddedTo(int32_t money) const {
    return Money::Clamp(int64_t{MoneyAfter(money)} - money);
}
