/*
 * Checks an attack on a conquest territory from the strike to the settled map. AttackTerritory
 * lowers health and power and removes the lost tanks at once; for a player's attack the computer
 * nations' turn, the capture, the result panel and the save follow seven seconds later, or as soon
 * as the wait is cut short. Random draws are scripted in the order they are used, first the number
 * of tanks lost, then the computer turn. Settled values can therefore be read only after the wait
 * has run or been ended. Other tests cover the recovery per turn, the map labels and the text of
 * the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ConquestWorld.h"
#include "conquest/TerritoryLook.h"

namespace {

using conquest_test::ConquestWorld;

// Each test gets a fresh world. The team holds the same records as the garage, not copies, so a
// test can tell by pointer which tanks were destroyed.
class TerritoryAttackTest : public ::testing::Test {
protected:
    ConquestWorld w;

    // The player's six owned tanks; the attack team is the first three.
    TankList team;
    // Clears the garage first because the first test calls this again for each case, when the
    // extra tank and the losses of the case before are still in it.
    void SetUp() override {
        w.store->PlayerOwnedTanks.clear();
        for (int k = 0; k < 6; ++k) {
            // Each tank brings 100, so the two unchanged team members make up the 200 that
            // Strength takes off: for 3000 the first tank gets 2800, and 2800 + 100 + 100 = 3000.
            w.store->PlayerOwnedTanks.push_back(w.Record("Tank " + std::to_string(k), 100, 0, 0, 0, "USSR", 2));
        }
        team = {w.store->PlayerOwnedTanks[0], w.store->PlayerOwnedTanks[1], w.store->PlayerOwnedTanks[2]};
    }
    // The first tank carries the team's strength s.
    void Strength(int32_t s) { team[0]->Health = s - 200; }
};

// A draw of -1 marks a band that takes no draw and fixes the loss itself; in the other rows lost
// equals draw.
struct AttackCase {
    const char* what;
    int32_t strength;
    int32_t draw;  // the tanks lost, where the band draws them
    int32_t health, power, lost;
};

// Against power 25000 (u = 250) and health 100: what the territory keeps and how many tanks go.
TEST_F(TerritoryAttackTest, TheAttackChangesHealthAndPowerAndDestroysTheFirstTanksForGood) {
    // With u = 250, 3000 is exactly 12u and costs 45 health and 1.3 times the strength in power,
    // 3900, so 25000 becomes 21100. One point less falls into the next band: 35 health and 1.2 x
    // 2999 = 3598.8, cut to 3598. At 6u, 1500, the cost is 20 health and 1500 power. Below 2u,
    // 500, health is untouched, power still falls by 299 and the whole team is lost.
    const std::vector<AttackCase> cases{
        {"12u, none lost", 3000, 0, 55, 21100, 0}, {"12u, one lost", 3000, 1, 55, 21100, 1},
        {"10u, two lost", 2999, 2, 65, 21402, 2},  {"6u, three lost", 1500, 3, 80, 23500, 3},
        {"below 2u", 499, -1, 100, 24701, 3},
    };
    for (const AttackCase& c : cases) {
        SetUp();
        Strength(c.strength);
        // An equal record in the garage is another tank: only the very records of the team go.
        auto twin = std::make_shared<Tank>(*team[0]);
        w.store->PlayerOwnedTanks.push_back(twin);
        TerritorryScript& target = w.Set(4, 25000, 100);
        // Copied after the twin has joined, so the size check below counts only what the attack
        // removed.
        const TankList before = w.store->PlayerOwnedTanks;
        if (c.draw >= 0) {
            w.Script({double(c.draw)});
        } else {
            // Below 2u all three tanks go without a draw, so none is supplied.
            w.Script({});
        }
        target.AttackTerritory(team, true);
        EXPECT_EQ(target.health, c.health) << c.what;
        EXPECT_EQ(target.power, c.power) << c.what;
        ASSERT_EQ(w.store->PlayerOwnedTanks.size(), before.size() - size_t(c.lost)) << c.what;
        // Losses run from the first slot on: with two lost, slots 0 and 1 must be gone and slot 2
        // still owned. The search compares pointers, so the twin cannot pass for the first tank.
        for (size_t k = 0; k < 3; ++k) {
            const bool gone = k < size_t(c.lost);
            const bool owned = std::find(w.store->PlayerOwnedTanks.begin(), w.store->PlayerOwnedTanks.end(), team[k]) !=
                               w.store->PlayerOwnedTanks.end();
            EXPECT_EQ(owned, !gone) << c.what << ": slot " << k;
        }
        // The twin was added last and equals slot 0 in content, so it would be missing here if
        // tanks were removed by value.
        EXPECT_EQ(w.store->PlayerOwnedTanks.back(), twin) << c.what;
        EXPECT_EQ(target.CHECK, team) << c.what;
        EXPECT_TRUE(target.attacked());
        // The tank draw is used up by now, so the new script holds only the computer turn's. The
        // cases share one world: without the run past seven seconds, the pending result would
        // settle this territory in the middle of the next case.
        w.Script({0});  // the computer turn strikes nobody
        w.Run(8);       // the result routine ends before the next case
    }
}

// Samples just before and just after the seven seconds, at 6.9 and 7.1: between the two the input
// block must go and the result must appear.
TEST_F(TerritoryAttackTest, TheResultShowsSevenSecondsLaterAfterTheComputerTurn) {
    TerritorryScript& target = w.Set(4, 25000, 100);
    Strength(3000);
    w.Script({1, 0});  // one tank lost; then the computer turn draws no counter-attack
    // Opened by hand first, so that its closing is the work of the attack.
    w.panel->gameObject().SetActive(true);
    target.AttackTerritory(team, true);
    EXPECT_TRUE(w.block->activeSelf()) << "input is blocked while the attack is shown";
    EXPECT_FALSE(ConquestWorld::Shown(*w.panel)) << "the territory panel closes";
    w.Run(6.9f);
    EXPECT_TRUE(w.block->activeSelf());
    EXPECT_FALSE(ConquestWorld::Shown(*w.result));
    w.Run(0.2f);
    EXPECT_FALSE(w.block->activeSelf());
    ASSERT_TRUE(ConquestWorld::Shown(*w.result));
    EXPECT_EQ(ConquestWorld::Text(w.result->Damage), "-3900");
    EXPECT_EQ(ConquestWorld::Text(w.result->HPDamage), "-45");
    EXPECT_EQ(ConquestWorld::Text(w.result->TanksLost), "1");
    // 100 - 45 = 55; with the usual recovery of 2 it would read 57.
    EXPECT_EQ(target.health, 55) << "the attacked territory skipped the recovery";
    EXPECT_EQ(w.t[0]->health, 100);
    EXPECT_EQ(ConquestWorld::Text(target.HEALTHtext), "55%");
    EXPECT_EQ(w.engine.prefs().GetInt("healtht4"), 55) << "the computer turn saved the map";
}

// Health goes from 30 to -15 and stays there through the wait, while the territory still belongs
// to its old owner. When the result shows, the capture gives it health 70 and power 25000, not the
// 21100 that the loss of 3900 had left.
TEST_F(TerritoryAttackTest, AttackedBelowZeroTheTerritoryIsCapturedWhenTheResultShows) {
    TerritorryScript& target = w.Set(1, 25000, 30);
    ASSERT_GE(target.tier, 2);
    Strength(3000);
    // One draw for the tanks lost, none here, and one for the computer turn, which strikes nobody.
    w.Script({0, 0});
    target.AttackTerritory(team, true);
    EXPECT_EQ(target.health, -15) << "not clamped until the result";
    EXPECT_EQ(target.owner, target.motherowner);
    w.Run(7.1f);
    EXPECT_EQ(target.owner, "YOU");
    EXPECT_EQ(target.power, 25000);
    EXPECT_EQ(target.health, 70);
    EXPECT_EQ(target.FlagSpirte.sprite, "flag-you");
    EXPECT_EQ(target.Flag->sprite, "flag-you");
    EXPECT_TRUE(w.map->TierFlag(target.tier, target.motherowner));
    // The panel reports the full loss of 45, not the 30 that the territory had.
    EXPECT_EQ(ConquestWorld::Text(w.result->HPDamage), "-45");
    EXPECT_EQ(w.engine.prefs().GetString("owner1"), "YOU") << "the map is saved as settled";
    EXPECT_EQ(w.engine.prefs().GetInt("healtht1"), 70);
    EXPECT_EQ(w.engine.prefs().GetInt("power1"), 25000);
}

// Whatever ends the wait early, the attack is settled then and there, as at the end of the wait:
// the computer nations' turn once, the capture, the result panel, and the map saved as settled.
TEST(AttackEndedEarlyTest, LeavingPausingOrQuittingDuringTheWaitSettlesTheAttackAndSavesIt) {
    struct Case {
        const char* what;
        // The lambdas capture nothing and receive the world as an argument, so a plain function
        // pointer can hold them.
        void (*end)(ConquestWorld&);
    };
    const Case cases[] = {
        {"leaving conquest", [](ConquestWorld& w) { w.map->Close(); }},
        {"going to the background", [](ConquestWorld& w) { w.engine.SetApplicationPaused(true); }},
        {"quitting", [](ConquestWorld& w) { w.engine.Quit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConquestWorld w;
        TerritorryScript& target = w.Set(1, 25000, 30);
        // No tank lost; the computer turn strikes nobody; one draw spare for a second turn.
        auto& draws = w.Script({0, 0, 0});
        target.AttackTerritory(w.Team(3000), true);
        // Two of the seven seconds pass, so the attack has struck but is not settled when the case
        // ends the wait.
        w.Run(2);
        ASSERT_EQ(target.health, -15);
        c.end(w);
        EXPECT_FALSE(w.map->AttackUnderWay());
        // Three draws less one for the tanks lost and one for the computer turn leave one. Two
        // left would mean that the turn was skipped, none that it ran twice.
        EXPECT_EQ(draws.remaining(), 1u) << "the computer nations moved";
        EXPECT_EQ(target.owner, "YOU");
        EXPECT_EQ(target.health, 70);
        EXPECT_EQ(target.power, 25000);
        EXPECT_TRUE(w.result->gameObject().activeSelf());
        EXPECT_EQ(ConquestWorld::Text(w.result->HPDamage), "-45");
        EXPECT_FALSE(w.block->activeSelf());
        EXPECT_EQ(w.engine.prefs().GetString("owner1"), "YOU");
        EXPECT_EQ(w.engine.prefs().GetInt("healtht1"), 70);
        EXPECT_EQ(w.engine.prefs().GetInt("power1"), 25000);
        // After quitting there is no game to run on, so only the other two cases check that the
        // old wait is over.
        if (w.engine.quitRequested()) continue;
        // The wait does not end a second time.
        w.map->gameObject().SetActive(true);
        // Longer than the whole wait, so a timer left over from the attack would go off in here.
        w.Run(8);
        EXPECT_EQ(target.health, 70) << "no second computer turn (it would recover 2)";
        EXPECT_EQ(draws.remaining(), 1u);
    }
}

// Power stands at 2000 - 3900 = -1900 during the wait and becomes 0 only at its end. Health falls
// just to 55, so no capture steps in and sets a new power that would hide the clamping.
TEST_F(TerritoryAttackTest, APowerLossBeyondThePowerIsClampedOnlyWhenTheResultShows) {
    TerritorryScript& target = w.Set(0, 2000, 100);  // u = 20: 3000 is far above 12u
    Strength(3000);
    w.Script({0, 0});
    target.AttackTerritory(team, true);
    EXPECT_EQ(target.power, 2000 - 3900);
    w.Run(7.1f);
    EXPECT_EQ(target.power, 0);
    EXPECT_EQ(ConquestWorld::Text(w.result->Damage), "-3900") << "the full loss is reported";

    // A computer attack clamps at once.
    w.Set(2, 100, 100, "YOU");
    // The values are read right after the call, with no run in between. Here u is 1, so 1499 is
    // far above 12u, yet health falls by only 10 where a player's attack in that band costs 45.
    w.Script({0});
    w.t[2]->AttackTerritory(1499, w.map->USSR2);
    EXPECT_EQ(w.t[2]->power, 0);
    EXPECT_EQ(w.t[2]->health, 90);
}

TEST_F(TerritoryAttackTest, TheAttackersAreTheModelOfTheFirstTanksNationAndTier) {
    TerritorryScript& target = w.Set(4, 25000, 100);
    // Gives the target a defender model with another tag than the attackers' USSR2, so one set of
    // models cannot satisfy both counts below.
    target.def = w.map->GERMANY1;
    Strength(3000);
    w.Script({0});
    target.AttackTerritory(team, true);  // first tank: USSR tier 2; scene 7
    for (const auto* point : {&target.f1, &target.f2, &target.f3}) {
        EXPECT_EQ(ConquestWorld::CountTagged(*point, "USSR2"), 1u);
    }
    for (const auto* point : {&target.d1, &target.d2, &target.d3}) {
        EXPECT_EQ(ConquestWorld::CountTagged(*point, "GERMANY1"), 1u);
    }
}

struct RecoveryCase {
    int32_t health, power, maxpower;
    int32_t healthAfter, powerAfter;
};

TEST_F(TerritoryAttackTest, ATurnRecoversHealthAndPowerUpToTheirLimitsUnlessJustAttacked) {
    // A turn adds 2 health, up to 100, and twice the whole hundredth of maxpower: 2 x (25000 /
    // 100) = 500, so 24000 becomes 24500 and 24800 stops at 25000. Power already above the limit,
    // 30000, is not cut back. For 199 the division gives 1 and the gain is 2; multiplying first
    // would give 3. Health below zero recovers as well, from -5 to -3.
    const std::vector<RecoveryCase> cases{
        {99, 24000, 25000, 100, 24500},
        {100, 24800, 25000, 100, 25000},
        {50, 25000, 25000, 52, 25000},
        {98, 30000, 25000, 100, 30000},
        {-5, 0, 199, -3, 2},
    };
    TerritorryScript& territory = *w.t[3];
    for (const RecoveryCase& c : cases) {
        territory.health = c.health;
        territory.power = c.power;
        territory.maxpower = c.maxpower;
        territory.UpdateStatus();
        EXPECT_EQ(territory.health, c.healthAfter) << c.health << " " << c.power;
        EXPECT_EQ(territory.power, c.powerAfter) << c.health << " " << c.power;
    }
    // Attacked: this turn passes without recovery and clears the mark; the next one recovers.
    territory.health = 50;
    territory.power = 25000;
    territory.maxpower = 25000;
    // 2u is 500 here, so a strength of 100 lies in the lowest band, which needs no draw.
    w.Script({});
    territory.AttackTerritory(100, w.map->USAT1);  // p < 2u: costs no health, 71 power
    ASSERT_TRUE(territory.attacked());
    territory.UpdateStatus();
    EXPECT_EQ(territory.health, 50);
    EXPECT_EQ(territory.power, 25000 - 71);
    EXPECT_FALSE(territory.attacked());
    // 24929 + 500 would pass the limit, so power stops at 25000.
    territory.UpdateStatus();
    EXPECT_EQ(territory.health, 52);
    EXPECT_EQ(territory.power, 25000);
}

TEST_F(TerritoryAttackTest, MapLabelsShowTheHealthBandAndThePowerClass) {
    TerritorryScript& territory = *w.t[0];
    // A marker colour: where it is still present, Initailize left the label's colour alone.
    const engine::Color unset = engine::Color::Hex(0x010203);
    struct Health {
        int32_t health;
        engine::Color expected;
    };
    territory.HEALTHtext->color = unset;
    // The order of the rows matters, because health of 0 or below keeps the colour from before
    // while the text still changes. The first two rows therefore expect the marker, and the 0
    // after 46 expects the medium colour set by the row before it. From 1 to 45 the band is low,
    // from 46 to 70 medium, and from 71 high.
    for (const Health& c : std::vector<Health>{{0, unset},
                                               {-20, unset},
                                               {45, territory.healthlow},
                                               {1, territory.healthlow},
                                               {46, territory.healthmedium},
                                               {0, territory.healthmedium},
                                               {70, territory.healthmedium},
                                               {71, territory.healthhigh}}) {
        territory.health = c.health;
        territory.Initailize(nullptr, w.map->USA);
        EXPECT_EQ(territory.HEALTHtext->color, c.expected) << c.health;
        EXPECT_EQ(territory.HEALTHtext->text, std::to_string(c.health) + "%");
    }
    struct Power {
        int32_t power;
        const char* text;
        engine::Color color;
    };
    // The colours run against those of health: a weak territory gets the colour of high health, a
    // strong one that of low health. The classes change at exactly 100000 and 200000.
    for (const Power& c : std::vector<Power>{{0, "WEAK", territory.healthhigh},
                                             {99999, "WEAK", territory.healthhigh},
                                             {100000, "MEDIUM", territory.healthmedium},
                                             {199999, "MEDIUM", territory.healthmedium},
                                             {200000, "STRONG", territory.healthlow}}) {
        territory.power = c.power;
        territory.Initailize(nullptr, w.map->USA);
        EXPECT_EQ(territory.POWERtext->text, c.text) << c.power;
        EXPECT_EQ(territory.POWERtext->color, c.color) << c.power;
    }
}

}  // namespace

namespace {

// The result panel names each tank the attack cost, first slot first, and shows the territory's
// power and health before and after, which add up with the losses beside them.
TEST(AttackReportTest, TheResultNamesTheLostTanksAndShowsPowerAndHealthBeforeAndAfter) {
    struct Case {
        const char* what;
        int32_t power, health, strength;
        std::vector<double> draws;  // the tanks lost, then the computer turn
        const char* damage;
        const char* powerChange;
        const char* hpDamage;
        const char* healthChange;
        const char* lost;
        const char* names;
    };
    // The row below 2u scripts a single draw, for the computer turn, as its three tanks go without
    // one. In the captured row 2000 - 3900 and 30 - 45 both fall below zero: the before and after
    // texts stop at 0, while the loss fields keep the full -3900 and -45.
    const Case cases[] = {
        {"12u, one lost",
         25000,
         100,
         3000,
         {1, 0},
         "-3900",
         "25000 \u2192 21100",
         "-45",
         "100% \u2192 55%",
         "1",
         "T-34-85"},
        {"10u, two lost",
         25000,
         100,
         2999,
         {2, 0},
         "-3598",
         "25000 \u2192 21402",
         "-35",
         "100% \u2192 65%",
         "2",
         "T-34-85, M4A3E8"},
        {"none lost",
         25000,
         100,
         3000,
         {0, 0},
         "-3900",
         "25000 \u2192 21100",
         "-45",
         "100% \u2192 55%",
         "0",
         CQResultPanel::kNoneLost},
        {"below 2u: all three",
         25000,
         100,
         499,
         {0},
         "-299",
         "25000 \u2192 24701",
         "-0",
         "100% \u2192 100%",
         "3",
         "T-34-85, M4A3E8, TIGER"},
        // The power cannot go below 0 and a territory at 0 % or below changes hands.
        {"captured",
         2000,
         30,
         3000,
         {0, 0},
         "-3900",
         "2000 \u2192 0",
         "-45",
         "30% \u2192 0%, captured",
         "0",
         CQResultPanel::kNoneLost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConquestWorld w;
        TankList team = w.Team(c.strength);
        const char* names[] = {"t-34-85", "m4a3e8", "Tiger"};
        // Names in mixed case show that the panel prints them in capitals: Tiger comes out as
        // TIGER.
        for (size_t k = 0; k < 3; ++k) team[k]->name = names[k];
        TerritorryScript& target = w.Set(1, c.power, c.health);
        w.Script({c.draws.begin(), c.draws.end()});
        target.AttackTerritory(team, true);
        w.Run(7.1f);
        ASSERT_TRUE(ConquestWorld::Shown(*w.result));
        EXPECT_EQ(ConquestWorld::Text(w.result->Damage), c.damage);
        EXPECT_EQ(ConquestWorld::Text(w.result->PowerChange), c.powerChange);
        EXPECT_EQ(ConquestWorld::Text(w.result->HPDamage), c.hpDamage);
        EXPECT_EQ(ConquestWorld::Text(w.result->HealthChange), c.healthChange);
        EXPECT_EQ(ConquestWorld::Text(w.result->TanksLost), c.lost);
        EXPECT_EQ(ConquestWorld::Text(w.result->LostNames), c.names);
    }
}

}  // namespace
