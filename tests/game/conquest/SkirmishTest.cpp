/*
 * Runs the staged tank fights on one territory and checks them against the clock. DisplayScene
 * puts three defenders and three attackers on their points; the turrets turn, the tanks fire at
 * 2.5 s, those destroyed turn into wrecks, and survivors fade from 3.5 s. The tests advance time
 * with Run and count tagged objects, often stopping just before and just after a moment to pin it
 * down.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "ConquestWorld.h"
#include "conquest/SkirmishScenes.h"
#include "core/Mathf.h"

namespace {

using conquest_test::ConquestWorld;

// A skirmish on territory 0 between its USA defenders and USSR attackers. The attackers' points
// are turned to face the defenders, as the map places them.
class SkirmishTest : public ::testing::Test {
protected:
    ConquestWorld w;
    // Bound to a territory inside w, so w has to be declared before it.
    TerritorryScript& territory = *w.t[0];

    SkirmishTest() {
        territory.def = w.map->USAT1;
        for (const auto* point : {&territory.f1, &territory.f2, &territory.f3})
            (*point)->transform().localRotation = 180;
    }

    std::array<engine::Ref<engine::GameObject>, 6> Points() const {
        // Defenders first, then attackers. This must match the numbering in SkirmishScenes,
        // because the scene test uses kTargets values as indices into the same order.
        return {territory.d1, territory.d2, territory.d3, territory.f1, territory.f2, territory.f3};
    }
    size_t Under(const engine::Ref<engine::GameObject>& point, const char* tag) const {
        return ConquestWorld::CountTagged(point, tag);
    }
    size_t All(const char* tag) const {
        size_t n = 0;
        for (const auto& p : Points()) n += Under(p, tag);
        return n;
    }
};

// Each scene dooms exactly the tanks its kill flags aim at; the rest fade away untouched.
TEST_F(SkirmishTest, EveryScenesKillFlagsLeaveTheirWrecksAndNothingElse) {
    // The seven scenes share one world, so each must leave the points empty for the six tanks of
    // the next.
    for (int32_t scene = 1; scene <= 7; ++scene) {
        const SkirmishScenes::Scene& table = SkirmishScenes::Of(scene);
        territory.DisplayScene(scene, w.map->USSR1);
        EXPECT_EQ(All("USAT1") + All("USSR1"), 6u) << scene;
        w.Run(4.6f);
        const auto points = Points();
        // Marked per target, so a tank aimed at by two killing shooters still counts as one wreck.
        std::array<bool, 6> doomed{};
        for (size_t shooter = 0; shooter < 6; ++shooter) {
            if (table.kills[shooter]) doomed[SkirmishScenes::kTargets[shooter]] = true;
        }
        size_t attackers = 0, defenders = 0;
        for (size_t k = 0; k < 6; ++k) {
            const char* model = k < 3 ? "USAT1" : "USSR1";
            EXPECT_EQ(Under(points[k], "Wreck"), doomed[k] ? 1u : 0u) << "scene " << scene << " tank " << k;
            EXPECT_EQ(Under(points[k], model), doomed[k] ? 0u : 1u) << "scene " << scene << " tank " << k;
            if (doomed[k]) ++(k < 3 ? defenders : attackers);
        }
        EXPECT_EQ(int32_t(attackers), table.attackersDestroyed) << scene;
        EXPECT_EQ(int32_t(defenders), table.defendersDestroyed) << scene;
        w.Run(2.4f);
        EXPECT_EQ(All("USAT1") + All("USSR1"), 0u) << "survivors are gone by 7 s, scene " << scene;
        w.Run(3);
        EXPECT_EQ(All("Wreck"), 0u) << "and the wrecks about a second after, scene " << scene;
        EXPECT_TRUE(w.engine.FindGameObjectsWithTag("Shell").empty()) << scene;
    }
}

TEST_F(SkirmishTest, SurvivorsFireAtTwoAndAHalfSecondsAndFadeASecondLater) {
    territory.DisplayScene(7, w.map->USSR1);
    CQTank* attacker = ConquestWorld::TankAt(territory.f2);
    ASSERT_NE(attacker, nullptr);
    w.Run(2.45f);
    EXPECT_TRUE(w.engine.FindGameObjectsWithTag("Shell").empty());
    w.Run(0.1f);
    EXPECT_EQ(w.engine.FindGameObjectsWithTag("Shell").size(), 6u);
    EXPECT_EQ(w.engine.FindGameObjectsWithTag("Flash").size(), 6u);
    w.Run(0.9f);  // 3.45 s
    EXPECT_FALSE(attacker->fading());
    w.Run(0.1f);
    EXPECT_TRUE(attacker->fading());
    // Read after the fade has begun, so only the loss over the next second counts: about 0.3.
    const float alpha = attacker->hulls->color.a;
    w.Run(1);
    EXPECT_NEAR(attacker->hulls->color.a, alpha - 0.3f, 0.02f);
}

TEST_F(SkirmishTest, TurretsTurnAtMost35DegreesASecondUntilTheyFaceTheirTargets) {
    territory.DisplayScene(1, w.map->USSR1);
    CQTank* d1 = ConquestWorld::TankAt(territory.d1);  // aims at A3, up and to the right
    ASSERT_NE(d1, nullptr);
    const float start = d1->turret->transform().rotation();
    w.Run(0.5f);
    const float turned = std::fabs(engine::Mathf::DeltaAngle(start, d1->turret->transform().rotation()));
    EXPECT_GT(turned, 10.f);
    // 35 * 0.5 = 17.5 degrees, with 1 degree allowed on top.
    EXPECT_LE(turned, 35.f * 0.5f + 1.f);
    // At 2.4 s in all the aim must be right, since the shot follows at 2.5 s.
    w.Run(1.9f);
    const engine::Vec3 from = d1->turret->transform().position();
    const engine::Vec3 to = territory.f3->transform().position();
    // atan2 measures from the x axis, but an unturned barrel points along y: for a target straight
    // above, 90 - 90 = 0.
    const float wanted = std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::Rad2Deg - 90.f;
    EXPECT_NEAR(engine::Mathf::DeltaAngle(d1->turret->transform().rotation(), wanted), 0, 0.5f);
}

TEST_F(SkirmishTest, ATankHitWhileFadingStillBecomesAWreck) {
    // A1 stands far off: its killing shell reaches D1 well after D1 began to fade at 3.5 s.
    territory.f1->transform().localPosition = {-40, 200, 0};
    territory.DisplayScene(7, w.map->USSR1);
    CQTank* d1 = ConquestWorld::TankAt(territory.d1);
    ASSERT_NE(d1, nullptr);
    w.Run(4.f);
    ASSERT_TRUE(d1->fading());
    EXPECT_EQ(Under(territory.d1, "Wreck"), 0u);
    // At 5.8 s the shell has flown for 3.3 s, and D1 is still there to be hit, partly faded.
    w.Run(1.8f);
    EXPECT_EQ(Under(territory.d1, "Wreck"), 1u);
    EXPECT_EQ(Under(territory.d1, "USAT1"), 0u);
}

TEST_F(SkirmishTest, AShellThatMeetsNothingGoesAfterItsLifetimeAndAWreckSmokesTwoSecondsFirst) {
    engine::GameObject& stray = w.engine.Instantiate(*w.shell, {2000, 2000, 0}, 0);
    engine::Ref<engine::GameObject> ref = stray;
    w.Run(CQBullet::kLifetime - 0.1f);
    EXPECT_TRUE(ref);
    // At least 84 units a second along y are asked for, counted over 0.1 s less than the time run
    // to leave some room.
    EXPECT_GT(ref->transform().position().y, 2000 + 84 * (CQBullet::kLifetime - 0.2f));
    w.Run(0.2f);
    EXPECT_FALSE(ref);

    // Placed by hand without a battle, so the two seconds count from its creation.
    engine::GameObject& wreck = w.engine.Instantiate(*w.wreck, territory.d1.get());
    CQDead* dead = wreck.GetComponent<CQDead>();
    w.Run(1.9f);
    EXPECT_FALSE(dead->fading());
    EXPECT_TRUE(dead->ps2->emitting);
    w.Run(0.2f);
    EXPECT_TRUE(dead->fading());
    EXPECT_FALSE(dead->ps2->emitting);
    EXPECT_TRUE(dead->ps->emitting) << "the first effect plays on";
}

}  // namespace
