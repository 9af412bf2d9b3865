#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsScene.h"

using namespace engine;
using namespace physics_test;

namespace {

// Inheriting the scene gives each test its own engine and log, and lets it call the helpers
// directly.
class TriggerContactTest : public ::testing::Test, protected PhysicsScene {};

// Counts into an int owned by the test, so the result can still be read after the component itself
// has been destroyed.
class Counter : public Component {
public:
    explicit Counter(int& hits) : hits_(hits) {}
    void OnTriggerEnter2D(Collider2D&) override { ++hits_; }

private:
    int& hits_;
};

TEST_F(TriggerContactTest, MovingTriggerIsReportedOnceToBothSidesUntilItLeavesAndComesBack) {
    GameObject& shell = Spawn("shell", Body::Dynamic, true, {-3, 0});
    shell.GetComponent<Collider2D>()->shape = Collider2D::Shape::Circle;
    shell.GetComponent<Collider2D>()->radius = 0.1f;
    auto& mover = shell.AddComponent<Mover>();
    GameObject& tank = Spawn("tank", Body::Kinematic, false, {0, 0});
    tank.AddComponent<Armour>();

    mover.velocity = {5, 0};  // 0.1 a step: overlap starts when the shell's centre passes x = -0.61
    // Half a second at speed 5 covers 2.5, from x = -3 to about -0.5, which ends inside the tank.
    engine.RunFor(0.5f);
    ASSERT_EQ(Heard("shell"), 1);
    ASSERT_EQ(Heard("tank"), 1);
    // Either side may be logged first, so the entries are picked by receiver. The two asserts
    // above guarantee that both exist.
    const Enter& toShell = log[0].self == "shell" ? log[0] : log[1];
    const Enter& toTank = log[0].self == "tank" ? log[0] : log[1];
    EXPECT_EQ(toShell.otherCollider, &ColliderOf(tank));
    EXPECT_EQ(toShell.otherTag, "tankTag");
    EXPECT_TRUE(toShell.otherHasArmour);
    EXPECT_EQ(toTank.otherCollider, &ColliderOf(shell));
    EXPECT_EQ(toTank.otherTag, "shellTag");
    EXPECT_FALSE(toTank.otherHasArmour);
    // Heard in the very step whose FixedUpdate moved it in, not one step late.
    EXPECT_GT(toShell.selfPosition.x, -0.61f);
    // The window is 0.1 wide, the length of one step, so an enter reported a step late would lie
    // beyond it.
    EXPECT_LT(toShell.selfPosition.x, -0.51f);

    mover.velocity = {};
    engine.RunFor(2.f);  // resting inside: long enough for a sleeping body to stop reporting anything
    EXPECT_EQ(Heard("shell"), 1);

    mover.velocity = {-5, 0};
    engine.RunFor(0.5f);
    // Confirms that the shell really got clear; otherwise the unchanged count below would prove
    // nothing and the return could not be a new enter.
    EXPECT_LT(shell.transform().position().x, -0.7f);
    EXPECT_EQ(Heard("shell"), 1) << "leaving is not an enter";

    mover.velocity = {5, 0};
    engine.RunFor(0.5f);
    EXPECT_EQ(Heard("shell", "tank"), 2);
    EXPECT_EQ(Heard("tank", "shell"), 2);
}

// Only contacts with a dynamic body and at least one trigger are reported.
TEST(TriggerBodyTypeTest, ReportsNeedADynamicBodyAndATrigger) {
    struct Case {
        Body a;
        bool aTrigger;
        Body b;
        bool bTrigger;
        bool reported;
    };
    const Case cases[] = {
        {Body::Dynamic, true, Body::Kinematic, false, true}, {Body::Dynamic, false, Body::Kinematic, true, true},
        {Body::Dynamic, true, Body::Static, false, true},    {Body::Dynamic, false, Body::Static, true, true},
        {Body::Dynamic, true, Body::Dynamic, true, true},    {Body::Kinematic, true, Body::Kinematic, true, false},
        {Body::Kinematic, true, Body::Static, true, false},  {Body::Dynamic, false, Body::Kinematic, false, false},
        {Body::Dynamic, false, Body::Dynamic, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.a)) + (c.aTrigger ? " trigger" : " solid") + " meets " + Name(c.b) +
                     (c.bTrigger ? " trigger" : " solid"));
        // A new scene for each row, so no body or log entry carries over.
        PhysicsScene s;
        // Starts well apart, so an enter can come only from the jump to x = 0.2 below.
        GameObject& a = s.Spawn("a", c.a, c.aTrigger, {-3, 0});
        s.Spawn("b", c.b, c.bTrigger, {0, 0});
        s.Steps();
        // Static objects get no Rigidbody2D from Spawn, yet their collider still needs a body in
        // the world. Without this check the rows that expect no report could pass because nothing
        // was there to touch.
        ASSERT_EQ(s.physics().bodyCount(), 2u);
        a.transform().SetPosition({0.2f, 0});
        s.Steps();
        const int expected = c.reported ? 1 : 0;
        EXPECT_EQ(s.Heard("a", "b"), expected);
        EXPECT_EQ(s.Heard("b", "a"), expected);
        // The total also catches stray entries: 2 for a reported pair, 0 otherwise.
        EXPECT_EQ(s.log.size(), static_cast<size_t>(2 * expected));
    }
}

// A small dynamic trigger dot placed at a point tells whether the static target's area covers it.
TEST(TriggerGeometryTest, ShapesFollowSizeOffsetRotationAndWorldScale) {
    struct Case {
        const char* what;
        Collider2D::Shape shape;
        Vec2 size;
        float radius;
        Vec2 offset;
        float rotation;
        Vec3 scale;
        Vec2 probe;
        bool covered;
    };
    using S = Collider2D::Shape;
    const Vec3 one{1, 1, 1};
    const Case cases[] = {
        {"unit box, inside its edge", S::Box, {1, 1}, 0, {}, 0, one, {0.4f, 0}, true},
        {"size is the full width", S::Box, {1, 1}, 0, {}, 0, one, {0.7f, 0}, false},
        {"long box along x", S::Box, {4, 0.2f}, 0, {}, 0, one, {1.5f, 0}, true},
        {"long box along x, point above", S::Box, {4, 0.2f}, 0, {}, 0, one, {0, 1.5f}, false},
        {"rotation in degrees", S::Box, {4, 0.2f}, 0, {}, 90, one, {0, 1.5f}, true},
        {"rotation in degrees, old axis", S::Box, {4, 0.2f}, 0, {}, 90, one, {1.5f, 0}, false},
        {"offset moves the box", S::Box, {1, 1}, 0, {2, 0}, 0, one, {2, 0}, true},
        {"offset leaves the origin", S::Box, {1, 1}, 0, {2, 0}, 0, one, {0, 0}, false},
        {"offset turns with the object", S::Box, {1, 1}, 0, {2, 0}, 90, one, {0, 2}, true},
        {"offset turns, not at old place", S::Box, {1, 1}, 0, {2, 0}, 90, one, {2, 0}, false},
        {"world scale grows the box", S::Box, {1, 1}, 0, {}, 0, {3, 3, 1}, {1.3f, 0}, true},
        {"scale applies to the offset", S::Box, {1, 1}, 0, {1, 0}, 0, {3, 3, 1}, {3, 0}, true},
        {"mirrored object mirrors offset", S::Box, {1, 1}, 0, {2, 0}, 0, {-1, 1, 1}, {-2, 0}, true},
        {"circle radius", S::Circle, {}, 1, {}, 0, one, {0.9f, 0}, true},
        {"circle, not a box corner", S::Circle, {}, 1, {}, 0, one, {0.8f, 0.8f}, false},
        {"circle takes the larger scale", S::Circle, {}, 0.5f, {}, 0, {1, 2, 1}, {0.9f, 0}, true},
        {"circle offset", S::Circle, {}, 0.5f, {0, -3}, 0, one, {0, -3.3f}, true},
        {"turned 45 degrees, near its far end", S::Box, {4, 0.2f}, 0, {}, 45, one, {1.3f, 1.3f}, true},
        {"turned 45 degrees, not where the end was", S::Box, {4, 0.2f}, 0, {}, 45, one, {1.5f, 0}, false},
        {"circle offset turns with the object", S::Circle, {}, 0.5f, {2, 0}, 90, one, {0, 2.3f}, true},
        {"circle offset turns, not at old place", S::Circle, {}, 0.5f, {2, 0}, 90, one, {2, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsScene s;
        GameObject& target = s.Spawn("target", Body::Static, false, {0, 0});
        target.transform().localRotation = c.rotation;
        target.transform().localScale = c.scale;
        Collider2D& area = PhysicsScene::ColliderOf(target);
        area.shape = c.shape;
        area.size = c.size;
        area.radius = c.radius;
        area.offset = c.offset;
        GameObject& dot = s.Spawn("dot", Body::Dynamic, true, {c.probe.x + 50, c.probe.y});
        PhysicsScene::ColliderOf(dot).shape = S::Circle;
        PhysicsScene::ColliderOf(dot).radius = 0.02f;
        s.Steps();
        dot.transform().SetPosition(c.probe);
        s.Steps();
        EXPECT_EQ(s.Heard("dot", "target"), c.covered ? 1 : 0);
    }
}

// Scenery scrolls down a fiftieth of a unit every step onto a standing box. Box2D gives every box a
// skin of 0.01 units, so the two meet in the step their skins first touch, while their cores are
// still apart: not a step later, whatever the bounds that narrow the pairs down say.
TEST_F(TriggerContactTest, ScrollingSceneryMeetsABoxInTheStepTheirSkinsFirstTouch) {
    GameObject& rock = Spawn("rock", Body::Dynamic, true, {0, 3.005f});
    ColliderOf(rock).size = {0.5f, 0.4f};
    rock.AddComponent<Mover>().velocity = {0, -1};
    Spawn("tank", Body::Kinematic, false, {0, 0});
    // Cores touch at y = 0.7 (the box's top edge at 0.5 and the rock's half height 0.2); skins at 0.72.
    float before = 0;
    for (int step = 0; step < 200 && log.empty(); ++step) {
        before = rock.transform().position().y;
        engine.RunFrame(0.02f);
    }
    ASSERT_EQ(Heard("rock", "tank"), 1);
    ASSERT_EQ(Heard("tank", "rock"), 1);
    const float at = log[0].selfPosition.y;
    EXPECT_GE(before, 0.72f) << "the step before, the skins were apart";
    EXPECT_LT(at, 0.72f);
    EXPECT_GT(at, 0.7f) << "the cores have not met yet";
}

// What a collider is made of may be written straight to its fields, or to its parents' scale, after
// its body is built: the next step has the body in its new shape.
TEST(TriggerReshapeTest, FieldsWrittenAfterTheBodyIsBuiltAreTakenAtTheNextStep) {
    struct Case {
        const char* what;
        std::function<void(Collider2D& area)> start;
        std::function<void(Collider2D& area)> change;
    };
    const Case cases[] = {
        {"wider", [](Collider2D&) {},
         [](Collider2D& a) {
             a.size = {3, 1};
         }},
        {"moved over by its offset", [](Collider2D&) {},
         [](Collider2D& a) {
             a.offset = {0.8f, 0};
         }},
        {"a circle grown",
         [](Collider2D& a) {
             a.shape = Collider2D::Shape::Circle;
             a.radius = 0.5f;
         },
         [](Collider2D& a) { a.radius = 1.5f; }},
        {"a box made a circle",
         [](Collider2D& a) {
             a.size = {0.2f, 3};
             a.radius = 1.5f;
         },
         [](Collider2D& a) { a.shape = Collider2D::Shape::Circle; }},
        {"its parent scaled up", [](Collider2D&) {},
         [](Collider2D& a) {
             a.transform().parent()->localScale = {3, 3, 1};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsScene s;
        GameObject& base = s.engine.CreateGameObject("base");
        GameObject& tank = s.Spawn("tank", Body::Kinematic, false, {0, 0}, &base);
        c.start(PhysicsScene::ColliderOf(tank));
        GameObject& dot = s.Spawn("dot", Body::Dynamic, true, {1.2f, 0});
        PhysicsScene::ColliderOf(dot).shape = Collider2D::Shape::Circle;
        PhysicsScene::ColliderOf(dot).radius = 0.02f;
        s.Steps();
        ASSERT_TRUE(s.log.empty()) << "out of reach at first";
        c.change(PhysicsScene::ColliderOf(tank));
        s.Steps();
        EXPECT_EQ(s.Heard("dot", "tank"), 1);
        EXPECT_EQ(s.Heard("tank", "dot"), 1);
    }
}

// A resting trigger overlapping a solid box meets it only once a dynamic rigidbody carries one of
// them, however that rigidbody comes to it; the next step tells both.
TEST(TriggerRigidbodyTest, ARigidbodyThatComesOrTurnsDynamicIsTakenAtTheNextStep) {
    struct Case {
        const char* what;
        bool kinematicAtFirst;
        std::function<void(PhysicsScene& s, GameObject& holder, GameObject& spark)> change;
    };
    const Case cases[] = {
        {"a rigidbody added", false,
         [](PhysicsScene&, GameObject&, GameObject& spark) { spark.AddComponent<Rigidbody2D>(); }},
        {"a rigidbody added to its parent", false,
         [](PhysicsScene&, GameObject& holder, GameObject&) { holder.AddComponent<Rigidbody2D>(); }},
        {"moved under a dynamic object", false,
         [](PhysicsScene& s, GameObject&, GameObject& spark) {
             GameObject& carrier = s.engine.CreateGameObject("carrier");
             carrier.AddComponent<Rigidbody2D>();
             spark.transform().SetParent(&carrier.transform());
         }},
        {"its kinematic rigidbody made dynamic", true,
         [](PhysicsScene&, GameObject&, GameObject& spark) {
             spark.GetComponent<Rigidbody2D>()->bodyType = Rigidbody2D::BodyType::Dynamic;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsScene s;
        GameObject& holder = s.engine.CreateGameObject("holder");
        GameObject& spark =
            s.Spawn("spark", c.kinematicAtFirst ? Body::Kinematic : Body::Static, true, {0, 0}, &holder);
        s.Spawn("box", Body::Kinematic, false, {0.3f, 0});
        s.Steps();
        ASSERT_TRUE(s.log.empty()) << "neither side dynamic";
        c.change(s, holder, spark);
        s.Steps();
        EXPECT_EQ(s.Heard("spark", "box"), 1);
        EXPECT_EQ(s.Heard("box", "spark"), 1);
    }
}

TEST_F(TriggerContactTest, CollidersUseTheNearestRigidbodyUpTheTree) {
    // A kinematic tank whose hit area sits on a child object.
    GameObject& tank = Spawn("tank", Body::Kinematic, false, {0, 0});
    ColliderOf(tank).offset = {0, 10};  // its own area is out of the way
    GameObject& hull = engine.CreateGameObject("hull", &tank);
    // The hull gets no Rigidbody2D of its own, so its area has to attach to the tank's.
    hull.AddComponent<Collider2D>();
    hull.AddComponent<Probe>(log);
    // A dynamic shell whose trigger areas are both on children, overlapping each other.
    GameObject& shell = Spawn("shell", Body::Dynamic, false, {-5, 0});
    for (const char* part : {"nose", "tail"}) {
        GameObject& p = engine.CreateGameObject(part, &shell);
        p.AddComponent<Collider2D>().isTrigger = true;
        p.AddComponent<Probe>(log);
    }
    Steps();
    EXPECT_TRUE(log.empty()) << "areas of one body never meet each other";

    // Moving the parent is enough, since the nose and tail areas travel with it.
    shell.transform().SetPosition({0, 0});
    Steps();
    // Had the children been left static, hull and nose could never meet.
    EXPECT_EQ(Heard("hull", "nose"), 1);
    EXPECT_EQ(Heard("hull", "tail"), 1);
    EXPECT_EQ(Heard("nose", "hull"), 1);
    EXPECT_EQ(Heard("tail", "hull"), 1);
    EXPECT_EQ(Heard("tank"), 0) << "the enter goes to the collider's own object";
    // The shell's own area overlaps the hull too, but both are solid, so that pair is not
    // reported.
    EXPECT_EQ(Heard("shell"), 0);
}

// Several colliders on one object: each collider pair is its own contact and is reported once.
TEST_F(TriggerContactTest, EachColliderPairIsReportedOncePerContact) {
    GameObject& tank = Spawn("tank", Body::Kinematic, false, {0, 0});
    // ColliderOf finds one collider per object, so the second is kept by reference to compare
    // against later.
    auto& second = tank.AddComponent<Collider2D>();
    second.shape = Collider2D::Shape::Circle;
    GameObject& shell = Spawn("shell", Body::Dynamic, true, {-5, 0});
    Steps();
    shell.transform().SetPosition({0, 0});
    Steps();
    std::vector<Collider2D*> shellSaw;
    for (const Enter& e : log) {
        if (e.self == "shell") shellSaw.push_back(e.otherCollider);
    }
    // The two contacts begin in the same step and their order is not part of what is tested.
    EXPECT_THAT(shellSaw, ::testing::UnorderedElementsAre(&ColliderOf(tank), &second));
    // The tank has a single Probe, yet it hears twice because both of its colliders were entered.
    EXPECT_EQ(Heard("tank", "shell"), 2);
    Steps();
    // Two collider pairs, each told to two sides, make 4.
    EXPECT_EQ(log.size(), 4u) << "nothing more while they stay overlapped";
}

TEST_F(TriggerContactTest, ChangesWhileOverlappingAreTakenAtTheNextStep) {
    GameObject& tank = Spawn("tank", Body::Kinematic, false, {0, 0});
    GameObject& crate = Spawn("crate", Body::Dynamic, false, {0.2f, 0});
    // Starts clear of the other two. As a dynamic trigger it would otherwise log an enter at once
    // and spoil the empty-log check.
    GameObject& shell = Spawn("shell", Body::Dynamic, true, {1.3f, 0});
    ColliderOf(shell).size = {0.1f, 0.1f};
    Steps();
    EXPECT_TRUE(log.empty()) << "two solid areas are not a trigger contact";

    ColliderOf(crate).isTrigger = true;
    Steps();
    EXPECT_EQ(Heard("crate", "tank"), 1) << "becoming a trigger while overlapping is an enter";

    // The tank's half width grows from 0.5 to 1.5, past the shell's near edge at 1.25, although
    // neither object has moved.
    tank.transform().localScale = {3, 3, 1};  // now reaches the shell at x = 1.3
    Steps();
    EXPECT_EQ(Heard("shell", "tank"), 1);
    tank.transform().localScale = {4, 4, 1};
    Steps();
    EXPECT_EQ(Heard("shell", "tank"), 1) << "resizing an area that already overlaps is no new enter";
    // The crate overlapped the tank through both resizes, so its one enter must not be repeated
    // either.
    EXPECT_EQ(Heard("crate", "tank"), 1);
}

// A body made anew while it overlaps (its shape of another kind, or its rigidbody) meets again what it
// overlaps, as Box2D meets it after remaking the body's contacts; the other pairs go on as they were.
TEST_F(TriggerContactTest, ABodyMadeAnewWhileOverlappingMeetsWhatItOverlapsAgain) {
    GameObject& tank = Spawn("tank", Body::Kinematic, false, {0, 0});
    GameObject& shell = Spawn("shell", Body::Dynamic, true, {0.2f, 0});
    GameObject& spark = Spawn("spark", Body::Dynamic, true, {-0.2f, 0});
    ColliderOf(spark).shape = Collider2D::Shape::Circle;
    ColliderOf(spark).radius = 0.1f;
    Steps();
    ASSERT_EQ(Heard("shell", "tank"), 1);
    ASSERT_EQ(Heard("spark", "tank"), 1);
    ASSERT_EQ(Heard("shell", "spark"), 1);

    ColliderOf(shell).shape = Collider2D::Shape::Circle;  // radius 0.5: still over the tank and the spark
    Steps();
    EXPECT_EQ(Heard("shell", "tank"), 2);
    EXPECT_EQ(Heard("shell", "spark"), 2);
    EXPECT_EQ(Heard("spark", "tank"), 1) << "a pair without the remade body goes on";

    tank.GetComponent<Rigidbody2D>()->bodyType = Rigidbody2D::BodyType::Dynamic;
    Steps();
    EXPECT_EQ(Heard("tank", "shell"), 3);
    EXPECT_EQ(Heard("tank", "spark"), 2);
    EXPECT_EQ(Heard("shell", "spark"), 2);
}

TEST_F(TriggerContactTest, OnlyEnabledStartedComponentsStillInPlayHear) {
    GameObject& shell = Spawn("shell", Body::Dynamic, true, {-5, 0});
    GameObject& tank = Spawn("tank", Body::Kinematic, false, {0, 0});
    // One counter for each situation: enabled, disabled, destroyed during delivery, and added
    // during delivery.
    int on = 0, off = 0, doomed = 0, late = 0;
    tank.AddComponent<Counter>(on);
    tank.AddComponent<Counter>(off).SetEnabled(false);
    auto& doomedCounter = tank.AddComponent<Counter>(doomed);
    // The shell was made first, so it hears first and can change the tank before the tank hears.
    ProbeOf(shell).react = [&](Collider2D&) {
        // Runs while this same contact is still being delivered, so the tank's components change
        // between the shell's turn and the tank's.
        engine.Destroy(&doomedCounter);
        tank.AddComponent<Counter>(late);
    };
    Steps();
    shell.transform().SetPosition({0, 0});
    engine.RunFrame(0.02f);  // exactly one step: the late one never gets a second chance
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 0);
    EXPECT_EQ(doomed, 0) << "removed before its turn";
    EXPECT_EQ(late, 0) << "not started yet";
    // The tank's Probe still hears exactly once, so changing the component list during delivery
    // neither skips nor repeats the others.
    EXPECT_EQ(Heard("tank", "shell"), 1);
}

}  // namespace
