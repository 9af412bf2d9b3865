/*
 * Checks the small operations on a Storage that need no engine: spending and earning money, taking
 * a tank out of the garage, handing tank lists to a battle and counting its kills. Each test works
 * on plain Storage objects made on the spot, sets their public fields, calls the operation and
 * reads the fields back. Tanks are compared by address throughout, because the lists must carry
 * the records themselves and not equal copies.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "data/Storage.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Sets only the name and leaves the other fields at their defaults, so records can be equal in
// content and still be told apart by address.
std::shared_ptr<Tank> Named(const char* name) {
    auto t = std::make_shared<Tank>();
    t->name = name;
    return t;
}

TEST(StorageOpsTest, SpendTakesOnlyWhatTheMoneyCovers) {
    struct Case {
        int32_t money, amount;
        bool spent;
        int32_t after;
    };
    // Spending succeeds when the amount is not negative and the money covers it, down to exactly
    // 0. A refusal leaves the money as it was: 999 does not cover 1000 and stays 999. Under a debt
    // of -50 even an amount of 0 is refused.
    const Case cases[] = {
        {1000, 400, true, 600}, {1000, 1000, true, 0}, {999, 1000, false, 999},
        {0, 1, false, 0},       {1000, 0, true, 1000}, {1000, -5, false, 1000},
        {-50, 0, false, -50},   {kMax, kMax, true, 0}, {kMax - 1, kMax, false, kMax - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.money) + " - " + std::to_string(c.amount));
        Storage s;
        s.PlayerMoney = c.money;
        EXPECT_EQ(s.Spend(c.amount), c.spent);
        EXPECT_EQ(s.PlayerMoney, c.after);
    }
}

TEST(StorageOpsTest, EarnStopsAtTheThirtyTwoBitLimits) {
    struct Case {
        int32_t money, amount, after;
    };
    // A plain 32-bit sum would overflow here: kMax - 10 plus 100 passes the top by 90 and must
    // stop at kMax. A negative amount is taken too, and stops at kMin.
    const Case cases[] = {
        {1000, 5000, 6000}, {kMax - 10, 100, kMax}, {kMax, kMax, kMax}, {kMax, 1, kMax}, {kMin + 10, -100, kMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.money) + " + " + std::to_string(c.amount));
        Storage s;
        s.PlayerMoney = c.money;
        s.Earn(c.amount);
        EXPECT_EQ(s.PlayerMoney, c.after);
    }
}

TEST(StorageOpsTest, RemoveTankTakesOutThatVeryRecordNotAnEqualOne) {
    Storage s;
    const auto a = Named("T-50");
    const auto b = Named("KV-1");
    const auto twin = std::make_shared<Tank>(*a);  // equal to a in every field, another tank
    s.AddTank(a);
    s.AddTank(b);
    s.AddTank(twin);
    // Comparing shared pointers compares addresses, so a list holding a copy in place of a or twin
    // would fail here.
    ASSERT_EQ(s.PlayerOwnedTanks, (TankList{a, b, twin})) << "the records themselves, in order";

    EXPECT_TRUE(s.RemoveTank(twin.get()));
    EXPECT_EQ(s.PlayerOwnedTanks, (TankList{a, b})) << "the twin went; the first tank, equal to it, stays";

    const auto stranger = std::make_shared<Tank>(*b);
    EXPECT_FALSE(s.RemoveTank(stranger.get())) << "an equal record the garage does not hold";
    EXPECT_FALSE(s.RemoveTank(nullptr));
    EXPECT_FALSE(s.RemoveTank(twin.get())) << "already gone";
    EXPECT_EQ(s.PlayerOwnedTanks, (TankList{a, b}));

    s.EmptyGarage();
    EXPECT_TRUE(s.PlayerOwnedTanks.empty());
}

TEST(StorageOpsTest, StartingABattleWritesTheHandOff) {
    const TankList team{Named("p0"), Named("p1"), Named("p2")};
    const TankList enemies{Named("e0"), Named("e1")};
    const TankList leftover{Named("old")};

    Storage contract;
    contract.EnemyTanks = leftover;
    contract.StartBattle(team, enemies, 7);
    EXPECT_EQ(contract.PlayerTanks, team) << "the records themselves";
    EXPECT_EQ(contract.EnemyTanks, enemies);
    EXPECT_EQ(contract.actualelevel, 7);

    Storage siege;
    siege.EnemyTanks = leftover;
    // A siege is given no enemy list, so whatever the store held before must stay in place.
    siege.StartSiege(team, -2);
    EXPECT_EQ(siege.PlayerTanks, team);
    EXPECT_EQ(siege.EnemyTanks, leftover) << "a siege draws its enemies from the pool";
    EXPECT_EQ(siege.actualelevel, -2);

    Storage tutorial;
    tutorial.actualelevel = 4;
    tutorial.EnemyTanks = leftover;
    tutorial.StartTutorialBattle(team);
    EXPECT_EQ(tutorial.PlayerTanks, team);
    EXPECT_EQ(tutorial.EnemyTanks, leftover) << "the tutorial brings its own enemies";
    EXPECT_EQ(tutorial.actualelevel, 4);

    // The battle fields the records from the end of each list.
    EXPECT_EQ(contract.TakeBattleTank(true), team[2]);
    EXPECT_EQ(contract.TakeBattleTank(false), enemies[1]);
    EXPECT_EQ(contract.TakeBattleTank(false), enemies[0]);
    EXPECT_EQ(contract.TakeBattleTank(false), nullptr) << "none left";
    // Taking a tank also removes it from its list: p2 went from the end, and p0 and p1 keep their
    // order.
    EXPECT_EQ(contract.PlayerTanks, (TankList{team[0], team[1]}));
    EXPECT_TRUE(contract.EnemyTanks.empty());
}

TEST(StorageOpsTest, TheBattleCountAddsKillsAndRewardsUpToTheLimit) {
    Storage s;
    s.CountKill(100);
    s.CountKill(250);
    EXPECT_EQ(s.destroyed, 2);
    EXPECT_EQ(s.earned, 350);
    // Starts 5 below the limit, so a reward of 100 has to stop at kMax. The kill itself must still
    // count.
    s.earned = kMax - 5;
    s.CountKill(100);
    EXPECT_EQ(s.earned, kMax);
    EXPECT_EQ(s.destroyed, 3);

    s.WinBattle();
    EXPECT_TRUE(s.win);
    // Clearing the kills leaves earned alone, while DropBattleCount below resets earned, destroyed
    // and win together.
    s.ClearKills();
    EXPECT_EQ(s.destroyed, 0);
    EXPECT_EQ(s.earned, kMax) << "only the kills";
    s.DropBattleCount();
    EXPECT_EQ(s.earned, 0);
    EXPECT_EQ(s.destroyed, 0);
    EXPECT_FALSE(s.win);
}

}  // namespace
