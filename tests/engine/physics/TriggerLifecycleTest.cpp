/*
 * Drives a physics scene of trigger colliders and checks when their bodies exist and which enter
 * reports each object receives. A test spawns named objects, changes them through the engine, then
 * calls Steps, which is when missing bodies are built and contacts reported; Heard then reads the
 * logged reports by name. Bodies go as soon as a collider is hidden or disabled but come back only
 * at a step, so the order of change, step and check matters. The tests that loop over cases make a
 * new PhysicsScene for each, so no body or log entry carries over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsScene.h"

using namespace engine;
using namespace physics_test;

namespace {

class TriggerLifecycleTest : public ::testing::Test, protected PhysicsScene {};

TEST_F(TriggerLifecycleTest, BodiesAreBuiltAtTheNextStepForShownEnabledColliders) {
    // One object is hidden and the next has only its collider disabled, both before the first
    // step, so the single body counted after it can only be the shell's.
    GameObject& hidden = Spawn("hidden", Body::Kinematic, false, {5, 5});
    hidden.SetActive(false);
    GameObject& off = Spawn("off", Body::Kinematic, false, {5, -5});
    ColliderOf(off).SetEnabled(false);
    GameObject& shell = Spawn("shell", Body::Dynamic, true, {0, 0});
    EXPECT_EQ(physics().bodyCount(), 0u) << "nothing is built before a step";
    Steps();
    EXPECT_EQ(physics().bodyCount(), 1u);
    EXPECT_TRUE(physics().HasBody(ColliderOf(shell)));
    EXPECT_FALSE(physics().HasBody(ColliderOf(hidden)));
    EXPECT_FALSE(physics().HasBody(ColliderOf(off)));

    // Spawned straight on top of the shell: reported at its first step.
    Spawn("tank", Body::Kinematic, false, {0.3f, 0});
    Steps();
    EXPECT_EQ(physics().bodyCount(), 2u);
    // The listener comes first and the object it met second, so this pair checks that each side
    // got exactly one enter.
    EXPECT_EQ(Heard("shell", "tank"), 1);
    EXPECT_EQ(Heard("tank", "shell"), 1);
}

// However the tank's collider leaves play, its body goes and nothing about it is reported; the ways that
// can be undone bring it back, and coming back on top of the shell is a new enter.
TEST(TriggerRemovalTest, ACollidersBodyGoesWithItAndReturnsWithIt) {
    struct Case {
        const char* what;
        std::function<void(GameObject& tank)> leave;
        std::function<void(GameObject& tank)> back;  // empty when the collider is gone for good
    };
    const Case cases[] = {
        {"collider disabled", [](GameObject& t) { t.GetComponent<Collider2D>()->SetEnabled(false); },
         [](GameObject& t) { t.GetComponent<Collider2D>()->SetEnabled(true); }},
        {"object hidden", [](GameObject& t) { t.SetActive(false); }, [](GameObject& t) { t.SetActive(true); }},
        {"parent hidden", [](GameObject& t) { t.transform().parent()->gameObject().SetActive(false); },
         [](GameObject& t) { t.transform().parent()->gameObject().SetActive(true); }},
        {"collider destroyed", [](GameObject& t) { t.engine().Destroy(t.GetComponent<Collider2D>()); }, {}},
        {"object destroyed", [](GameObject& t) { t.engine().Destroy(&t); }, {}},
        {"parent destroyed", [](GameObject& t) { t.engine().Destroy(&t.transform().parent()->gameObject()); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsScene s;
        // The tank is spawned under this object so that the parent cases have something to hide or
        // destroy through transform().parent().
        GameObject& base = s.engine.CreateGameObject("base");
        // The shell starts five units away, so the tank can leave play before the two have ever
        // touched and the log must still be empty afterwards.
        GameObject& shell = s.Spawn("shell", Body::Dynamic, true, {-5, 0});
        GameObject& tank = s.Spawn("tank", Body::Kinematic, false, {0, 0}, &base);
        // The tank may no longer exist after a destroying case, so the check further down goes
        // through this Ref, which turns false once its object is gone, and not through the plain
        // reference.
        Ref<GameObject> tankRef(tank);
        s.Steps();
        ASSERT_EQ(s.physics().bodyCount(), 2u);

        c.leave(tank);
        s.Steps();
        EXPECT_EQ(s.physics().bodyCount(), 1u);
        // The shell now sits where the tank was. With the tank's collider out of play, this
        // overlap must add nothing to the log.
        shell.transform().SetPosition({0, 0});
        s.Steps();
        EXPECT_TRUE(s.log.empty());
        if (!c.back) {
            // Holds in each of the destroying cases: the Ref is false when the object or its
            // parent was destroyed, and when only the collider was, the object lives on but
            // GetComponent finds nothing.
            EXPECT_FALSE(tankRef && tankRef->GetComponent<Collider2D>());
            continue;
        }
        // The shell is already at the origin, so the first step after this builds the tank's body
        // on top of it and reports one enter to each side.
        c.back(tank);
        s.Steps();
        EXPECT_EQ(s.physics().bodyCount(), 2u);
        EXPECT_EQ(s.Heard("shell", "tank"), 1);
        EXPECT_EQ(s.Heard("tank", "shell"), 1);
    }
}

TEST_F(TriggerLifecycleTest, HidingOrDisablingTakesTheBodyAwayAtOnce) {
    GameObject& a = Spawn("a", Body::Kinematic, false, {0, 0});
    GameObject& b = Spawn("b", Body::Kinematic, false, {3, 0});
    Steps();
    ASSERT_EQ(physics().bodyCount(), 2u);
    // No step follows before the count is read, which shows that removal does not wait for one.
    a.SetActive(false);
    EXPECT_EQ(physics().bodyCount(), 1u);
    ColliderOf(b).SetEnabled(false);
    EXPECT_EQ(physics().bodyCount(), 0u);
    // The other object is taken out for good while the first is still hidden, so the one body
    // counted at the end must belong to the first.
    engine.Destroy(&b);
    engine.RunFrames(1);
    a.SetActive(true);
    EXPECT_EQ(physics().bodyCount(), 0u) << "shown again, built at the next step";
    Steps();
    EXPECT_EQ(physics().bodyCount(), 1u);
}

// What the first receiver does in its callback; the shell was created first, so it hears first.
TEST(TriggerCallbackTest, CallbacksMayDestroyHideOrSpawnSafely) {
    // The expected values describe the end of the whole run. In "hides the other", the shell hears
    // 1, the tank hears 0 because it left before its turn, both objects still exist, and one body
    // remains.
    struct Case {
        const char* what;
        std::function<void(PhysicsScene&, GameObject& shell, GameObject& tank)> act;
        int shellHears;
        int tankHears;
        bool shellStays;
        bool tankStays;
        size_t bodiesAfter;
    };
    const Case cases[] = {
        {"nothing", [](PhysicsScene&, GameObject&, GameObject&) {}, 1, 1, true, true, 2},
        {"destroys itself", [](PhysicsScene& s, GameObject& sh, GameObject&) { s.engine.Destroy(&sh); }, 1, 0, false,
         true, 1},
        {"destroys the other", [](PhysicsScene& s, GameObject&, GameObject& t) { s.engine.Destroy(&t); }, 1, 0, true,
         false, 1},
        {"destroys both",
         [](PhysicsScene& s, GameObject& sh, GameObject& t) {
             s.engine.Destroy(&t);
             s.engine.Destroy(&sh);
         },
         1, 0, false, false, 0},
        {"hides the other", [](PhysicsScene&, GameObject&, GameObject& t) { t.SetActive(false); }, 1, 0, true, true, 1},
        {"disables its own collider",
         [](PhysicsScene&, GameObject& sh, GameObject&) { sh.GetComponent<Collider2D>()->SetEnabled(false); }, 1, 0,
         true, true, 1},
        {"spawns a trigger on the spot",
         [](PhysicsScene& s, GameObject& sh, GameObject&) {
             // The shell and the tank each hear once about the other and once about the spark,
             // giving 2 and 2, and the spark adds the third body.
             s.Spawn("spark", Body::Dynamic, true, sh.transform().position().xy());
         },
         2, 2, true, true, 3},  // the spark meets both at the next step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsScene s;
        GameObject& shell = s.Spawn("shell", Body::Dynamic, true, {-5, 0});
        GameObject& tank = s.Spawn("tank", Body::Kinematic, false, {0, 0});
        Ref<GameObject> shellRef(shell), tankRef(tank);
        // The shell's callback runs again when a spawned spark reaches it. Without this flag it
        // would then spawn another one, and the counts would no longer match.
        bool acted = false;
        PhysicsScene::ProbeOf(shell).react = [&](Collider2D&) {
            if (acted) return;
            acted = true;
            c.act(s, shell, tank);
        };
        s.Steps();
        shell.transform().SetPosition({0.1f, 0});
        s.Steps();
        // This extra step gives a spark spawned in the callback its body and its reports. In the
        // other cases it shows that nothing further is heard.
        s.Steps();
        EXPECT_EQ(s.Heard("shell"), c.shellHears);
        EXPECT_EQ(s.Heard("tank"), c.tankHears);
        EXPECT_EQ(static_cast<bool>(shellRef), c.shellStays);
        EXPECT_EQ(static_cast<bool>(tankRef), c.tankStays);
        EXPECT_EQ(s.physics().bodyCount(), c.bodiesAfter);
    }
}

// A shell touching two tanks in one step and going away at the first touches only that one.
TEST_F(TriggerLifecycleTest, AnObjectRemovedInACallbackHearsNoMoreEntersOfTheSameStep) {
    // The tanks stand 0.4 either side of the origin, so moving the shell there makes it meet both
    // within one step.
    GameObject& first = Spawn("first", Body::Kinematic, false, {-0.4f, 0});
    GameObject& second = Spawn("second", Body::Kinematic, false, {0.4f, 0});
    GameObject& shell = Spawn("shell", Body::Dynamic, true, {0, -5});
    for (GameObject* tank : {&first, &second}) {
        // Both tanks react alike, and other is the shell's collider. Once the first has asked for
        // the shell's destruction, the second must not be called for the same step.
        ProbeOf(*tank).react = [this](Collider2D& other) { engine.Destroy(&other.gameObject()); };
    }
    Steps();
    shell.transform().SetPosition({0, 0});
    Steps();
    EXPECT_EQ(Heard("first"), 1);
    EXPECT_EQ(Heard("second"), 0);
    EXPECT_EQ(Heard("shell"), 0) << "its own side is skipped once it is on its way out";
    EXPECT_EQ(physics().bodyCount(), 2u);
    EXPECT_EQ(engine.Find("shell"), nullptr);
}

TEST_F(TriggerLifecycleTest, SceneTeardownWithLiveContactsLeavesNothingBehind) {
    auto& scenes = engine.scenes();
    scenes.Register("battle", [this](Scene&) {
        Spawn("shell", Body::Dynamic, true, {0, 0});
        Spawn("tank", Body::Kinematic, false, {0, 0});
    });
    scenes.Register("menu", [](Scene&) {});
    scenes.LoadScene("battle");
    engine.RunFrames(1);
    Steps();
    EXPECT_EQ(Heard("shell"), 1);
    EXPECT_EQ(physics().bodyCount(), 2u);
    scenes.LoadScene("menu");
    engine.RunFrames(1);
    EXPECT_EQ(physics().bodyCount(), 0u);
    // A step after the switch would bring out any contact left over from the old scene. The
    // shell's count stays at 1, and can still be read by name though the shell is gone.
    Steps();
    EXPECT_EQ(Heard("shell"), 1);
}

}  // namespace
