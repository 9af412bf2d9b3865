#pragma once
#include <cstdint>

class Storage;

// The one reckoning of a finished battle's money: the destroy earnings (twice when the video
// doubled them), the bonus, and the contract reward when a won contract opens its next level for
// the first time. Storage::EndBattle pays it; the director and the end-of-battle panel take the
// reward and what continuing adds from here, so the panel never promises other money than the
// settlement adds.
class BattleSettlement {
public:
    // The battle the store holds now: its destroy earnings (earned), level and outcome (win).
    static BattleSettlement Of(const Storage& store, bool doubled, int32_t bonus);

    // The listed reward of the contract played (the entry at index level - 1); 0 for a level
    // outside the ladder.
    static int32_t ContractReward(const Storage& store);
    // The contract played still has its first-win reward to give: its next level exists and is
    // locked. The last level has no next one to open, so it has none.
    static bool RewardOpen(const Storage& store);

    // The money after settling, each step held at the 32-bit limits.
    int32_t MoneyAfter(int32_t money) const;
    // What settling adds to the given money.
    int32_t AddedTo(int32_t money) const;

    int64_t earnings = 0;
    int32_t bonus = 0;
    // Paid only with rewardDue.
    int32_t contractReward = 0;
    bool rewardDue = false;
};
