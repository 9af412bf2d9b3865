#pragma once
#include <cstdint>

class Storage;

// What settling a battle pays into the player's money: the destroy earnings (twice when the video
// doubled them), the bonus, and the contract reward when a won contract opens its next level for
// the first time. Storage::EndBattle pays it and the end-of-battle panel shows it from this one
// reckoning, so the panel never promises other money than the settlement adds.
class BattleSettlement {
public:
    // earned: the destroy earnings to settle (the panel's, without the reward the director added).
    static BattleSettlement Of(const Storage& store, int32_t earned, bool doubled, int32_t bonus);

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
