/*
 * Checks what using a perk does in battle: the shot it orders, the tank state it changes, its
 * cooldown, and how a computer tank weighs perks against plain shots. SetUp builds a world, spawns
 * both sides by hand and records the shots ordered by the user's team. The tests then install a
 * script of draws, call the director directly and compare the recorded shots and tank fields with
 * expected values. A script must go in after the frames SetUp runs, because it throws on a draw it
 * has no value for. Some table tests call SetUp again per case, which replaces the tank pointers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/tank/ShotResult.h"
#include "data/PerkTable.h"
#include "game/battle/BattleWorld.h"
#include "game/battle/DrawScript.h"
#include "support/PerkIdPrint.h"

namespace {

using battle_test::BattleWorld;

// One ShotOrdered signal as received, with the index of the tank that sent it. The defaulted
// equality lets a whole list of shots be compared in one expectation, so order and count matter as
// well as content.
struct Shot {
    size_t tank;  // index in the user's team
    ShotResult result;
    int32_t damage;
    bool canresume;
    std::string effect;
    bool operator==(const Shot&) const = default;
};

// Lets a failed comparison print readable shots; the result appears as its number.
std::ostream& operator<<(std::ostream& os, const Shot& s) {
    return os << "{tank " << s.tank << ", result " << int(s.result) << ", damage " << s.damage << ", resume "
              << s.canresume << ", " << s.effect << "}";
}

// The user's team of three (user in the middle) against two computer tanks; the user holds the turn.
class PerkTest : public ::testing::Test {
public:
    // A fresh battle; table cases call it again so that each starts clean.
    void SetUp() override {
        // Connections go before the world that holds the tanks they listen to, and the raw tank
        // pointers are dropped with them, since they dangle once the world is reset.
        conns.clear();
        team.clear();
        foes.clear();
        shots.clear();
        w.reset();  // one store and one director at a time
        // The reset above is needed: assigning alone would construct the new world while the old
        // one was still alive.
        w = std::make_unique<BattleWorld>();
        w->Build();
        w->engine.RunFrames(1);
        // Places the team at x = -2.5, 0 and 2.5, so index 1, the user, stands in the middle. No
        // team was handed to the store, so these tanks are the ones the tests work with.
        for (int i = 0; i < 3; ++i) team.push_back(&w->Spawn(true, {-2.5f + 2.5f * float(i), -4}));
        for (int i = 0; i < 2; ++i) foes.push_back(&w->Spawn(false, {-2.5f + 2.5f * float(i), 4}));
        // Spawned tanks start and register with the director in this frame; stats and turn are set
        // only afterwards.
        w->engine.RunFrames(1);
        // The index is captured by value, so each recorded shot names the tank that ordered it.
        for (size_t i = 0; i < team.size(); ++i) {
            conns.push_back(team[i]->ShotOrdered.Connect([this, i](uint8_t r, int32_t d, bool c, const std::string& e) {
                shots.push_back({i, static_cast<ShotResult>(r), d, c, e});
            }));
        }
        // The scripted draws in the tables are chosen for these stats: with precision 65 a hit
        // draw of 66 is already a miss.
        user().Damage = 90;
        user().Penetration = 100;
        user().Precision = 65;
        // With their own precision of 0, the teammates' hit draw of 10 in the curtain case would
        // miss; it hits only if the user's 65 counts.
        for (TankScript* m : {team[0], team[2]}) m->Precision = 0;  // metal curtain must use the user's aim
        // Gives the user the turn by hand, so no test has to wait for a reload.
        w->gm->ReadyTank = &user();
        w->gm->PlayerTurn = true;
        w->gm->TimeRunning = false;
    }
    // Same order as in SetUp: listeners first, then the world with the signals.
    void TearDown() override {
        conns.clear();
        w.reset();
    }
    TankScript& user() { return *team[1]; }

    std::unique_ptr<BattleWorld> w;
    std::vector<TankScript*> team, foes;
    std::vector<Shot> shots;
    std::vector<engine::Connection> conns;
};

// One use of a perk: the draws it must consume in order, the shots it must order within the call,
// and whether the turn is over on return. Both functions may be empty; prepare runs before the
// script is installed, check after the common expectations.
struct PerkCase {
    PerkId perk;
    std::deque<double> draws;
    std::vector<Shot> shots;
    bool endsTurnAtOnce;
    std::function<void(PerkTest&)> prepare;
    std::function<void(PerkTest&, PerkId)> check;
};

// Runs every case through PerkRequest against armour 75. Draws are read left to right. DoubleShoot
// takes hit 0, penetration 80 (above 75), damage 100 and critical 50, which gives a plain hit for
// 100. IgniteShell has no hit draw: it takes damage first, then 65 is a critical hit and 66 a
// bounce that still carries its damage and the fire effect.
TEST_F(PerkTest, EachPerkComputesItsShotOrActsAndResetsItsCooldown) {
    using R = ShotResult;
    // Damage is cut to a whole number, so 250.7 becomes 250. The explosive shell passes with a
    // penetration draw of 160 and only blasts with 150. The stunning shell bounces at 75, equal to
    // the armour, yet keeps 40 damage. The curtain shares seven draws: four for the first tank's
    // hit, one for the user's miss (66), two for the third tank's bounce (10, then 70 below 75).
    // Only the user's shot may resume the game.
    const std::vector<PerkCase> cases = {
        {PerkId::ExplosiveShell, {0, 160, 40, 250.7, 20}, {{1, R::HitCritical, 250, true, "none"}}, false, {}, {}},
        {PerkId::ExplosiveShell, {0, 150, 45.9}, {{1, R::Blast, 45, true, "none"}}, false, {}, {}},
        {PerkId::ExplosiveShell, {66}, {{1, R::Miss, 0, true, "none"}}, false, {}, {}},
        {PerkId::StunningShell, {0, 80, 40, 100.5}, {{1, R::HitStun, 100, true, "none"}}, false, {}, {}},
        {PerkId::StunningShell, {0, 75, 40.7}, {{1, R::Bounce, 40, true, "none"}}, false, {}, {}},
        {PerkId::IgniteShell, {150.5, 65}, {{1, R::HitCritical, 150, true, "fire"}}, false, {}, {}},
        {PerkId::IgniteShell, {120, 66}, {{1, R::Bounce, 120, true, "fire"}}, false, {}, {}},
        {PerkId::PreciseShoot, {5, 170.2}, {{1, R::HitCritical, 170, true, "none"}}, false, {}, {}},
        {PerkId::PreciseShoot, {6, 120}, {{1, R::Hit, 120, true, "none"}}, false, {}, {}},
        {PerkId::DoubleShoot, {0, 80, 100, 50}, {{1, R::Hit, 100, true, "none"}}, false, {}, {}},
        {PerkId::Dodge,
         {0, 80, 100, 50},
         {{1, R::Hit, 100, true, "none"}},
         false,
         {},
         [](PerkTest& t, PerkId n) { EXPECT_TRUE(t.user().Dodge) << n; }},
        {PerkId::MetalCourtain,
         {10, 80, 100, 50, 66, 10, 70},
         {{0, R::Hit, 100, false, "none"}, {1, R::Miss, 0, true, "none"}, {2, R::Bounce, 0, false, "none"}},
         false,
         {},
         {}},
        {PerkId::FieldRepair,
         {},
         {},
         true,
         [](PerkTest& t) {
             // Low health, fire and a destroyed gun together, so that one repair has to undo all
             // three.
             t.user().HP = 300;
             t.user().PutInFire();
             t.user().DestroyGun();
         },
         [](PerkTest& t, PerkId n) {
             EXPECT_EQ(t.user().HP, 510) << n << ": 720 heals trunc(720 / 100) * 30 = 210";
             EXPECT_FALSE(t.user().InFire) << n;
             EXPECT_FALSE(t.user().GunDestroyed) << n;
             EXPECT_TRUE(t.user().repairIcon->activeSelf()) << n;
         }},
        {PerkId::Smoke,
         {},
         {},
         true,
         {},
         [](PerkTest& t, PerkId n) {
             // These perks end the turn inside the call, so the counters are read after the user's
             // turn end has run.
             EXPECT_TRUE(t.user().smokethrowed) << n;
             EXPECT_EQ(t.user().SmokeTurnsLeft, 3) << n << ": thrown after the user's turn end";
         }},
        {PerkId::BetterDurablity,
         {},
         {},
         true,
         {},
         [](PerkTest& t, PerkId n) {
             EXPECT_TRUE(t.user().betterdurablity) << n;
             EXPECT_EQ(t.user().betterdurablityturnsleft, 2) << n;
         }},
        {PerkId::Focus,
         {},
         {},
         true,
         {},
         [](PerkTest& t, PerkId n) {
             // The teammates still have 2 turns while the user has 1, because only the user's turn
             // has ended.
             for (TankScript* m : t.team) EXPECT_TRUE(m->focus) << n;
             EXPECT_EQ(t.user().focusturnsleft, 1) << n << ": the user passes its first turn end at once";
             EXPECT_EQ(t.team[0]->focusturnsleft, 2) << n;
             for (TankScript* f : t.foes) EXPECT_FALSE(f->focus) << n << ": only the user's side";
         }},
        {PerkId::Inspiration,
         {},
         {},
         true,
         [](PerkTest& t) {
             // The teammate is already inspired but has no turns left, so a count of 2 afterwards
             // can only come from a renewal.
             t.team[0]->SetInspirated(true);
             t.team[0]->InspiretedTurnsLeft = 0;
         },
         [](PerkTest& t, PerkId n) {
             for (TankScript* m : t.team) EXPECT_TRUE(m->Inspirated) << n;
             EXPECT_EQ(t.team[0]->InspiretedTurnsLeft, 2) << n << ": renewed";
             EXPECT_FLOAT_EQ(t.user()._ReloadTime, 7 * 0.75f) << n << ": the user's next reload is already shorter";
         }},
    };
    for (const auto& c : cases) {
        // Also replaces the world gtest had set up; user() and foes must be read again after this
        // call.
        SetUp();  // a fresh battle per case
        const PerkId perk = c.perk;
        user().perk1 = perk;
        // Starting from zero makes the reset visible: afterwards the cooldown must be full, or one
        // less.
        user().perk1cooldown = 0;
        if (c.prepare) c.prepare(*this);
        // Installed after prepare, so only draws made by the request itself come from the script.
        // The engine owns it, and the reference is used only until the service is seeded again.
        auto& script = battle_test::Install(w->engine.random(), c.draws);
        w->gm->PerkRequest(perk, 75, foes[0]);
        // Too many draws throw and too few leave a remainder, so together they fix the exact
        // number.
        EXPECT_EQ(script.remaining(), 0u) << perk << ": uses exactly its draws";
        // No frame has run since the request, so a double shot shows just its first shell here.
        EXPECT_EQ(shots, c.shots) << perk;
        // A turn that has ended is recognised by the director having no ready tank.
        const bool ended = !w->gm->ReadyTank;
        EXPECT_EQ(ended, c.endsTurnAtOnce) << perk;
        const uint8_t full = PerkTable::Cooldown(perk);
        // The perk resets its cooldown to full, and a turn that ends at once takes one off: Smoke
        // goes from 6 to 5, while ExplosiveShell stays at 5.
        EXPECT_EQ(user().perk1cooldown, ended ? full - 1 : full) << perk;
        if (!ended) {
            EXPECT_TRUE(w->gm->shooted) << perk;
        }
        if (c.check) c.check(*this, c.perk);
        w->engine.random().Seed(3);
    }
}

// The four draws are used up by the request itself. The second shell follows while frames run and
// repeats the first result, a hit for 100, but with the resume flag false, so that one double shot
// does not resume the game twice.
TEST_F(PerkTest, DoubleShotFiresASecondShellThatMayNotEndTheTurn) {
    user().perk1 = PerkId::DoubleShoot;
    auto& script = battle_test::Install(w->engine.random(), {0, 80, 100, 50});
    w->gm->PerkRequest(PerkId::DoubleShoot, 75, foes[0]);
    EXPECT_EQ(script.remaining(), 0u);
    w->engine.random().Seed(3);
    // The service was seeded again just before, since an emptied script would throw on any draw in
    // these frames.
    w->engine.RunFor(0.6f);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[1], (Shot{1, ShotResult::Hit, 100, false, "none"}));
}

// The script is empty, so a single draw would throw. The ready tank must stay set and shooted
// false: a request that matches no active perk may not cost the player the turn.
TEST_F(PerkTest, UnknownIdentifierOrPassivePerkDoesNothing) {
    for (PerkId perk : {PerkTable::Parse("Precise_Shoot"), PerkId::None, PerkId::BetterAim}) {
        SetUp();
        battle_test::Install(w->engine.random(), {});
        w->gm->PerkRequest(perk, 75, foes[0]);
        EXPECT_TRUE(shots.empty()) << perk;
        EXPECT_TRUE(w->gm->ReadyTank) << perk;
        EXPECT_FALSE(w->gm->shooted) << perk;
        w->engine.random().Seed(3);
    }
}

// Identifiers must match exactly: "dodge" in lower case gets cooldown 0, while Dodge has 5.
// Passive perks have none either.
TEST_F(PerkTest, CooldownTableAndFirstUse) {
    const std::pair<PerkId, int> table[] = {
        {PerkId::PreciseShoot, 3},   {PerkId::FieldRepair, 4},       {PerkId::DoubleShoot, 4},
        {PerkId::IgniteShell, 4},    {PerkId::Inspiration, 5},       {PerkId::Dodge, 5},
        {PerkId::ExplosiveShell, 5}, {PerkId::StunningShell, 5},     {PerkId::Smoke, 6},
        {PerkId::MetalCourtain, 6},  {PerkId::BetterDurablity, 6},   {PerkId::Focus, 6},
        {PerkId::None, 0},           {PerkTable::Parse("dodge"), 0}, {PerkTable::Parse(""), 0},
        {PerkId::BetterAim, 0},
    };
    for (const auto& [perk, cd] : table) EXPECT_EQ(TankScript::SetPerkCooldown(perk), cd) << perk;

    // Both slots start on full cooldown; each own turn end takes one off.
    TankScript& t = w->Spawn(true, {5, -4});
    // Perks are assigned before the tank's first frame, because the starting cooldowns are taken
    // from them there.
    t.perk1 = PerkId::PreciseShoot;
    t.perk2 = PerkId::PreciseShoot;
    w->engine.RunFrames(1);
    EXPECT_EQ(t.perk1cooldown, 3);
    EXPECT_EQ(t.perk2cooldown, 3);
    int turnEnds = 0;
    // The ready tank is set anew on each pass, since ending the turn clears it. The limit of 10
    // keeps a cooldown that never falls from looping forever.
    while (t.GetPerk1Cooldown() != 0 && turnEnds < 10) {
        w->gm->ReadyTank = &t;
        w->gm->GameResume();
        ++turnEnds;
    }
    EXPECT_EQ(turnEnds, 3) << "first usable after the third turn end";
    t.ResetPerkCooldown(PerkId::PreciseShoot);
    EXPECT_EQ(t.perk1cooldown, 3) << "every slot holding the perk is reset";
    EXPECT_EQ(t.perk2cooldown, 3);
}

// Inputs to the director's weighting of one perk, with the weight expected in return.
struct WeightCase {
    PerkId perk;
    uint8_t cooldown;
    int32_t hp;
    bool inspired, focused;
    uint8_t weight;
};

// Repair depends on the share of 720 health left: below half (359) it weighs 80, from half (360)
// up to 640 it weighs 20, and from 648, which is 90 percent, nothing. A running cooldown gives 0
// even at 100 health, and so does an inspiration or focus that is already active.
TEST_F(PerkTest, ComputerWeightsItsPerks) {
    const WeightCase cases[] = {
        {PerkId::FieldRepair, 0, 300, false, false, 80},
        {PerkId::FieldRepair, 0, 359, false, false, 80},
        {PerkId::FieldRepair, 0, 360, false, false, 20},
        {PerkId::FieldRepair, 0, 640, false, false, 20},
        {PerkId::FieldRepair, 0, 648, false, false, 0},
        {PerkId::FieldRepair, 0, 720, false, false, 0},
        {PerkId::FieldRepair, 1, 100, false, false, 0},
        {PerkId::PreciseShoot, 0, 720, false, false, 80},
        {PerkId::Inspiration, 0, 720, false, false, 80},
        {PerkId::Inspiration, 0, 720, true, false, 0},
        {PerkId::Focus, 0, 720, false, false, 80},
        {PerkId::Focus, 0, 720, false, true, 0},
        {PerkId::StunningShell, 0, 720, false, false, 0},
        {PerkId::DoubleShoot, 0, 720, false, false, 80},
        {PerkId::IgniteShell, 0, 720, false, false, 80},
        {PerkId::Dodge, 0, 720, false, false, 80},
        {PerkId::ExplosiveShell, 0, 720, false, false, 80},
        {PerkId::Smoke, 0, 720, false, false, 80},
        {PerkId::MetalCourtain, 0, 720, false, false, 80},
        {PerkId::BetterDurablity, 0, 720, false, false, 80},
        {PerkId::MetalCourtain, 2, 720, false, false, 0},
        {PerkId::None, 0, 720, false, false, 0},
        {PerkTable::Parse("Smoke"), 0, 720, false, false, 0},
        {PerkId::BetterAim, 0, 720, false, false, 0},
    };
    TankScript& a = user();
    // One tank serves all cases; each case writes all three fields, so nothing carries over.
    for (const auto& c : cases) {
        a.HP = c.hp;
        a.Inspirated = c.inspired;
        a.focus = c.focused;
        EXPECT_EQ(w->gm->AiCalculatingPerk(c.perk, c.cooldown, a), c.weight) << c.perk << " at " << c.hp;
    }
}

// What the computer can do with its turn.
enum class Choice { Safe, Precise, Perk1, Perk2 };

// Perks and cooldowns of the computer tank, the scripted choice draw b, the exclusive upper bound
// expected for that draw, and the resulting action.
struct ChoiceCase {
    const char* name;
    PerkId perk1;
    PerkId perk2;
    uint8_t cd1, cd2;
    int b;
    int drawTop;  // the choice draws 0 .. drawTop - 1
    Choice chosen;
};

// The range of the choice draw is 60 for the plain shots plus the weight of each usable perk: 60 +
// 80 + 80 = 220 with two perks, 60 + 80 = 140 with one. Up to 40 is a safe shot, then a precise
// one; from 61 perk 1 owns 80 values up to 140, and perk 2 the rest. A perk on cooldown weighs 0,
// so perk 2 then begins at 61.
TEST_F(PerkTest, ComputerChoiceSplitsTheDrawBetweenShotsAndPerks) {
    const ChoiceCase cases[] = {
        {"no perks: 40 is safe", PerkId::None, PerkId::None, 0, 0, 40, 60, Choice::Safe},
        {"no perks: 41 is precise", PerkId::None, PerkId::None, 0, 0, 41, 60, Choice::Precise},
        {"no perks: 59 is precise", PerkId::None, PerkId::None, 0, 0, 59, 60, Choice::Precise},
        {"stunning shell is never weighed", PerkId::StunningShell, PerkId::None, 0, 0, 59, 60, Choice::Precise},
        {"61 picks perk 1", PerkId::Smoke, PerkId::BetterDurablity, 0, 0, 61, 220, Choice::Perk1},
        {"140 is still perk 1", PerkId::Smoke, PerkId::BetterDurablity, 0, 0, 140, 220, Choice::Perk1},
        {"141 picks perk 2", PerkId::Smoke, PerkId::BetterDurablity, 0, 0, 141, 220, Choice::Perk2},
        {"perk 1 on cooldown: above 60 is perk 2", PerkId::Smoke, PerkId::BetterDurablity, 2, 0, 61, 140,
         Choice::Perk2},
    };
    for (const auto& c : cases) {
        SetUp();
        TankScript& ai = *foes[0];
        ai.perk1 = c.perk1;
        ai.perk2 = c.perk2;
        ai.perk1cooldown = c.cd1;
        ai.perk2cooldown = c.cd2;
        // With damage 90 the lowest damage draw tells the shots apart: 69 for a safe shot, 135 for
        // a precise one.
        ai.Penetration = 100;
        ai.Damage = 90;
        std::vector<int32_t> damages;
        // Declared after damages, so it is destroyed before the list its callback writes to.
        auto conn = ai.ShotOrdered.Connect([&](uint8_t, int32_t d, bool, const std::string&) { damages.push_back(d); });
        w->gm->ReadyTank = &ai;
        // target, choice, then a hitting, penetrating shot with the lowest damage draw
        auto& script = battle_test::Install(w->engine.random(), {0, double(c.b), 0, 200, battle_test::kLow, 99});
        // Makes the ready computer tank choose and act within this call.
        w->gm->TimeStop(false);
        // Guards the indexing below. Leftover draws are not checked, as a perk uses none of the
        // four shot values.
        ASSERT_GE(script.calls.size(), 2u) << c.name;
        EXPECT_EQ(script.calls[0].hi, 3) << c.name << ": the target is drawn among the three player tanks";
        EXPECT_EQ(script.calls[1].hi, c.drawTop) << c.name;
        if (c.chosen == Choice::Safe) {
            EXPECT_EQ(damages, std::vector<int32_t>{69}) << c.name;
        } else if (c.chosen == Choice::Precise) {
            EXPECT_EQ(damages, std::vector<int32_t>{135}) << c.name;
        } else {
            // Neither perk in the table orders a shot, so the tank's flags show which one ran;
            // each line also requires the other perk to be off.
            const PerkId used = c.chosen == Choice::Perk1 ? c.perk1 : c.perk2;
            EXPECT_TRUE(damages.empty()) << c.name;
            EXPECT_EQ(used == PerkId::Smoke, ai.smokethrowed) << c.name;
            EXPECT_EQ(used == PerkId::BetterDurablity, ai.betterdurablity) << c.name;
        }
        w->engine.random().Seed(3);
    }
}

}  // namespace
