/*
 * Fires shells in a small battle of a shooter, a target and a bystander, and checks when the turn
 * ends, what the target loses and that one shell ends at most one turn. The turn is given to a
 * tank by hand, so a cleared ReadyTank can be traced to the shell. Tests order a shot with
 * TakeShoot, run the engine to a moment around launch or contact, and then read the tanks, the
 * director or the shell in flight.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "game/battle/BattleWorld.h"

namespace {

using battle_test::BattleWorld;

// One player tank firing straight up at one computer tank 8 units away; the shell takes about
// 0.85 s to arrive after it is launched 2 s after the order.
class BulletScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.reset();  // one store and one director at a time
        w = std::make_unique<BattleWorld>();
        w->Build();
        w->engine.RunFrames(1);
        shooter = &w->Spawn(true, {0, -4});
        target = &w->Spawn(false, {0, 4});
        bystander = &w->Spawn(false, {6, 4});
        w->engine.RunFrames(1);
        // A reload of 1000 s keeps the three tanks from claiming the turn themselves, so only
        // Claim hands it out.
        for (TankScript* t : {shooter, target, bystander}) t->ReloadTime = t->_ReloadTime = 1000;
        Claim(*shooter);
    }
    void Claim(TankScript& t) {
        w->gm->ReadyTank = &t;
        w->gm->PlayerTurn = t.PlayerControlled;
        w->gm->TimeRunning = false;
    }
    // Game seconds from now until the turn ends, or nothing within the limit.
    std::optional<double> TurnEndsWithin(float seconds) {
        const double start = w->engine.time().time();
        if (w->RunUntil([&] { return !w->gm->ReadyTank; }, seconds)) return w->engine.time().time() - start;
        return std::nullopt;
    }
    // After the turn ended, another tank claims; nothing of this shell may end that turn.
    void ExpectNoSecondResume(const char* name) {
        Claim(*bystander);
        // A shell disappears 5 s after launch, and the turns checked here end at least 0.6 s after
        // it, so six more seconds outlast the shell.
        w->engine.RunFor(6);
        EXPECT_EQ(w->gm->ReadyTank.get(), bystander) << name << ": the shell ended a second turn";
    }

    std::unique_ptr<BattleWorld> w;
    TankScript* shooter = nullptr;
    TankScript* target = nullptr;
    TankScript* bystander = nullptr;
};

struct PathCase {
    const char* name;
    ShotResult result;
    bool dodge;
    // Contact comes at about 2 + 0.85 = 2.85 s, inside 2.6 to 2.95; a miss ends at 2 + 1 = 3 s,
    // inside 2.95 to 3.1. A miss that ended the turn on contact would therefore fail.
    double endsAfterLo, endsAfterHi;  // game seconds after the order
    int32_t hpLost;
    bool shieldAfter;
};

TEST_F(BulletScriptTest, EveryPathEndsTheTurnExactlyOnce) {
    const PathCase cases[] = {
        {"miss ends 1 s after launch", ShotResult::Miss, false, 2.95, 3.1, 0, false},
        {"hit ends on contact", ShotResult::Hit, false, 2.6, 2.95, 100, false},
        {"hit on a shield: no damage, shield falls", ShotResult::Hit, true, 2.6, 2.95, 0, false},
        {"bounce ends on contact", ShotResult::Bounce, false, 2.6, 2.95, 0, false},
        {"blast damages through a shield", ShotResult::Blast, true, 2.6, 2.95, 100, true},
        {"stun shell damages and stuns", ShotResult::HitStun, false, 2.6, 2.95, 100, false},
    };
    for (const auto& c : cases) {
        // SetUp replaces the world and with it the tanks, so target and its hit points have to be
        // read afresh after this line.
        SetUp();  // a fresh battle per case
        target->SetDodge(c.dodge);
        const int32_t hp = target->HP;
        shooter->TakeShoot(ToByte(c.result), 100, target, true, "none");
        const auto ended = TurnEndsWithin(7);
        ASSERT_TRUE(ended) << c.name << ": the turn never ended";
        EXPECT_GE(*ended, c.endsAfterLo) << c.name;
        EXPECT_LE(*ended, c.endsAfterHi) << c.name;
        EXPECT_EQ(hp - target->HP, c.hpLost) << c.name;
        EXPECT_EQ(target->Dodge, c.shieldAfter) << c.name;
        EXPECT_EQ(target->CrewStunned, c.result == ShotResult::HitStun) << c.name;
        ExpectNoSecondResume(c.name);
    }
}

TEST_F(BulletScriptTest, MissThatTouchesTheHullGlancesOffWithoutDamage) {
    // Putting Miss1 on the tank makes the deliberate miss cross the hull. At 2.9 s the contact is
    // past and the end of the turn at 3 s still ahead, so the two can be told apart.
    target->Miss1->transform().SetPosition(target->transform().position());
    const int32_t hp = target->HP;
    shooter->TakeShoot(ToByte(ShotResult::Miss), 100, target, true, "none");
    w->engine.RunFor(2.9f);
    auto* bullet = w->engine.FindObjectOfType<BulletScript>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(bullet->hidding) << "it touched the hull and fades";
    EXPECT_TRUE(w->gm->ReadyTank) << "a contact never ends a miss's turn";
    const auto ended = TurnEndsWithin(1);
    ASSERT_TRUE(ended);
    EXPECT_LE(*ended, 0.2);
    EXPECT_EQ(target->HP, hp);
    ExpectNoSecondResume("miss on the hull");
}

TEST_F(BulletScriptTest, BouncingShellIgnoresLaterContacts) {
    shooter->TakeShoot(ToByte(ShotResult::Bounce), 100, target, true, "none");
    w->RunUntil([&] { return !w->gm->ReadyTank; }, 4);
    auto* bullet = w->engine.FindObjectOfType<BulletScript>();
    ASSERT_NE(bullet, nullptr) << "a glancing shell flies on for a second";
    EXPECT_TRUE(bullet->collided);
    // Put a tank in its way: nothing happens to it.
    const engine::Vec3 at = bullet->transform().position();
    const engine::Vec2 ahead = bullet->transform().up();
    bystander->transform().SetPosition(at + engine::Vec3(ahead * 0.3f));
    bystander->OriginPos = bystander->transform().position();
    // A raised shield shows even a contact that costs no hit points, since a normal hit makes it
    // fall.
    bystander->SetDodge(true);
    const int32_t hp = bystander->HP;
    w->engine.RunFor(0.3f);
    EXPECT_EQ(bystander->HP, hp);
    EXPECT_TRUE(bystander->Dodge);
}

TEST_F(BulletScriptTest, ShellWithoutResumeRightNeverEndsTheTurn) {
    for (ShotResult r : {ShotResult::Miss, ShotResult::Hit}) {
        // Eight seconds cover the 2 s to launch and the 5 s of flight, so the first shell is gone
        // before the second is ordered.
        shooter->TakeShoot(ToByte(r), 10, target, false, "none");
        EXPECT_FALSE(TurnEndsWithin(8)) << int(r);
    }
}

TEST_F(BulletScriptTest, ShellThatMeetsNoTankEndsTheTurnWhenItDisappears) {
    shooter->TakeShoot(ToByte(ShotResult::Hit), 100, target, true, "none");
    // Launch is still 0.1 s away at this point, so a shell that lasts 5 s ends the turn 5.1 s
    // after TurnEndsWithin starts counting.
    w->engine.RunFor(1.9f);
    // The target drives away before the shell leaves; it flies on into nothing.
    target->transform().SetPosition({-20, 4});
    target->OriginPos = target->transform().position();
    const auto ended = TurnEndsWithin(7);
    ASSERT_TRUE(ended);
    EXPECT_NEAR(*ended, 0.1 + 5, 0.1) << "5 seconds after launch";
    ExpectNoSecondResume("lost shell");
}

TEST_F(BulletScriptTest, FireShellKeepsItsTrailColours) {
    for (const char* effect : {"none", "fire"}) {
        shooter->TakeShoot(ToByte(ShotResult::Hit), 1, target, false, effect);
        // 2.05 s is just after launch, with the shell still in flight. The 2 s after the check let
        // it reach the target, or the search in the second round could return the first shell.
        w->engine.RunFor(2.05f);
        auto* bullet = w->engine.FindObjectOfType<BulletScript>();
        ASSERT_NE(bullet, nullptr);
        const bool fire = std::string(effect) == "fire";
        EXPECT_EQ(bullet->trailStartColor == bullet->normalTrail, !fire) << effect;
        w->engine.RunFor(2);
    }
}

}  // namespace
