/*
 * Runs battle scenery, wrecks and the ricochet rig in a quiet test engine and checks where things
 * move, what they leave behind and when they vanish. The scenery tests share one set of templates,
 * a bush and its crushed replacement; the rig tests build their own engines. Game time is run in
 * steps that stop just before and just after an expected moment. As an object may destroy itself
 * while frames run, an engine::Ref tells whether it still exists.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/scenery/TR.h"
#include "battle/scenery/TRManager.h"
#include "battle/scenery/TScript.h"
#include "battle/shell/BulletScript.h"
#include "battle/tank/DestroyedTank.h"
#include "core/Engine.h"
#include "physics/Collider2D.h"
#include "physics/Rigidbody2D.h"
#include "render/Sprite.h"
#include "support/TestEngine.h"

namespace {

class SceneryTest : public ::testing::Test {
protected:
    // The crushed template is registered first because the bush's builder copies that pointer into
    // TScript when it runs. The builder reads it through this, so the fixture must outlive the
    // template's use.
    SceneryTest() {
        crushed = &e.templates().Register("crushed", [](engine::GameObject& root) { root.SetTag("Crushed"); });
        scenery = &e.templates().Register("bush", [this](engine::GameObject& root) {
            auto& t = root.AddComponent<TScript>();
            t.destroyed = crushed;
            root.AddComponent<engine::Rigidbody2D>().bodyType = engine::Rigidbody2D::BodyType::Dynamic;
            auto& c = root.AddComponent<engine::Collider2D>();
            c.size = {0.5f, 0.5f};
            c.isTrigger = true;
        });
    }
    // A standing obstacle, the way a tank stands: a kinematic body.
    engine::GameObject& Block(engine::Vec3 at, bool shell = false) {
        engine::GameObject* o = nullptr;
        e.Build([&] {
            o = &e.CreateGameObject(shell ? "shell" : "tank");
            o->transform().SetPosition(at);
            if (shell) o->AddComponent<BulletScript>();
            o->AddComponent<engine::Rigidbody2D>().bodyType = engine::Rigidbody2D::BodyType::Kinematic;
            o->AddComponent<engine::Collider2D>().size = {1, 1};
        });
        return *o;
    }

    engine::Engine e{testing_support::QuietOptions("scenery")};
    const engine::Template* crushed = nullptr;
    const engine::Template* scenery = nullptr;
};

TEST_F(SceneryTest, DriftsAlongItsOwnDownAxisAtOneUnitASecond) {
    struct Case {
        float rotation;
        engine::Vec3 after2s;
    };
    // Down turned by 90 degrees counter-clockwise is +x, so two seconds at one unit a second end
    // at (2, 0); at 180 degrees the bush climbs to (0, 2).
    for (const Case c : {Case{0, {0, -2, 0}}, Case{90, {2, 0, 0}}, Case{180, {0, 2, 0}}}) {
        engine::GameObject& o = e.Instantiate(*scenery, {0, 0, 0}, c.rotation);
        e.RunFor(2);
        const engine::Vec3 p = o.transform().position();
        EXPECT_NEAR(p.x, c.after2s.x, 0.03f) << c.rotation;
        EXPECT_NEAR(p.y, c.after2s.y, 0.03f) << c.rotation;
        e.Destroy(&o);
        e.RunFrames(1);
    }
}

TEST_F(SceneryTest, RunningIntoATankSwapsItForItsCrushedLookWhereItWas) {
    Block({0, 0, 0});
    Block({0, 1.6f, 0}, /*shell=*/true);  // on the way, and passed through
    engine::GameObject& bush = e.Instantiate(*scenery, {0, 2.6f, 0}, 15);
    engine::Ref<engine::GameObject> ref(bush);
    engine::Vec3 last{};
    for (int i = 0; i < 60 * 3 && ref; ++i) {
        // The position is saved before each frame, because the bush may be gone after it; last is
        // then at most one frame's drift old, which the 0.05 tolerances below allow for.
        last = ref->transform().position();
        e.RunFrame(e.options().frameTime);
        // Above 1.3 the bush is still clear of the tank, but on its way down it overlaps the
        // shell's box, which spans 1.1 to 2.1.
        if (ref && ref->transform().position().y > 1.3f) {
            EXPECT_EQ(e.FindWithTag("Crushed"), nullptr) << "a shell crushes nothing";
        }
    }
    ASSERT_FALSE(ref) << "gone once it met the tank";
    engine::GameObject* flat = e.FindWithTag("Crushed");
    ASSERT_NE(flat, nullptr);
    EXPECT_NEAR(flat->transform().position().y, last.y, 0.05f);
    // Half the tank is 0.5. A 0.5 box turned by 15 degrees reaches 0.25 x (cos 15 + sin 15), about
    // 0.31, below its centre, so contact begins near 0.8.
    EXPECT_LT(flat->transform().position().y, 0.5f + 0.3f + 0.05f) << "touching the tank's edge";
    EXPECT_NEAR(flat->transform().position().x, last.x, 0.05f);
    EXPECT_NEAR(flat->transform().rotation(), 15, 1e-3f);
    EXPECT_EQ(e.FindGameObjectsWithTag("Crushed").size(), 1u);
}

TEST_F(SceneryTest, GoesAfterItsTimeWhetherCrushedOrNot) {
    engine::GameObject& bush = e.Instantiate(*scenery, {5, 0, 0}, 0);
    bush.GetComponent<TScript>()->DisapearTime = 4;
    engine::Ref<engine::GameObject> ref(bush);
    e.RunFor(3.9f);
    EXPECT_TRUE(ref);
    e.RunFor(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(SceneryTest, TrackMarksFadeOutOverTheirLifeAndGo) {
    engine::GameObject* mark = nullptr;
    engine::Sprite* sprite = nullptr;
    e.Build([&] {
        mark = &e.CreateGameObject("mark");
        sprite = &mark->AddComponent<engine::Sprite>();
        sprite->color.a = 0.4f;
        auto& t = mark->AddComponent<TScript>();
        t.isTrack = true;
        t.TrackAnimator = *sprite;
    });
    engine::Ref<engine::GameObject> ref(*mark);
    // The alpha falls in a straight line from 0.4 over ten seconds: 0.2 at 5 s, 0.008 at 9.8 s,
    // and the mark is gone by 10.1 s. The sprite goes with it, so the last check uses only the
    // Ref.
    e.RunFor(5);
    EXPECT_NEAR(sprite->color.a, 0.2f, 0.01f) << "half its life, half its strength";
    e.RunFor(4.8f);
    EXPECT_LT(sprite->color.a, 0.01f);
    e.RunFor(0.3f);
    EXPECT_FALSE(ref);
}

TEST_F(SceneryTest, SceneryThatIsNoTrackKeepsItsLook) {
    engine::GameObject& o = e.Instantiate(*scenery, {5, 0, 0}, 0);
    engine::Sprite* sprite = nullptr;
    e.Build([&] { sprite = &o.AddComponent<engine::Sprite>(); });
    o.GetComponent<TScript>()->TrackAnimator = *sprite;
    e.RunFor(5);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
}

TEST_F(SceneryTest, WrecksOfBothSidesDriftWithTheGroundAndGoAfterTwelveSeconds) {
    // Both turns must give the same fall to y = -3, so the drift follows the world's down axis,
    // unlike the bush, which climbs at 180 degrees.
    for (float rotation : {0.f, 180.f}) {
        engine::GameObject* wreck = nullptr;
        e.Build([&] {
            wreck = &e.CreateGameObject("wreck");
            wreck->transform().SetRotation(rotation);
            wreck->AddComponent<DestroyedTank>();
        });
        engine::Ref<engine::GameObject> ref(*wreck);
        e.RunFor(3);
        EXPECT_NEAR(wreck->transform().position().y, -3, 0.05f) << rotation;
        EXPECT_NEAR(wreck->transform().position().x, 0, 1e-3f) << rotation;
        e.RunFor(8.9f);
        EXPECT_TRUE(ref);
        e.RunFor(0.2f);
        EXPECT_FALSE(ref) << rotation;
    }
}

TEST(RicochetRigTest, FiresEveryTenSecondsWhileActiveAndClearsEachShellAway) {
    engine::Engine e(testing_support::QuietOptions("rig"));
    const engine::Template& shell = e.templates().Register("tr", [](engine::GameObject& root) {
        root.SetTag("TestShell");
        root.AddComponent<TR>().speed = 0;
    });
    TRManager* rig = nullptr;
    e.Build([&] {
        auto& start = e.CreateGameObject("start");
        start.transform().SetPosition({1, 2, 0});
        start.transform().SetRotation(45);
        rig = &e.CreateGameObject("rig").AddComponent<TRManager>();
        rig->start = start;
        rig->testShell = &shell;
    });
    e.RunFor(9.9f);
    EXPECT_TRUE(e.FindGameObjectsWithTag("TestShell").empty());
    e.RunFor(0.2f);
    auto shells = e.FindGameObjectsWithTag("TestShell");
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(shells[0]->transform().position(), (engine::Vec3{1, 2, 0}));
    EXPECT_NEAR(shells[0]->transform().rotation(), 45, 1e-3f);
    // This reaches 19.9 s, when the first shell must still be there; the next run ends at 20.3 s,
    // past the second shot, and a count of one then means the first has gone.
    e.RunFor(9.8f);
    EXPECT_EQ(e.FindGameObjectsWithTag("TestShell").size(), 1u) << "the next one comes as the first goes";
    e.RunFor(0.4f);
    EXPECT_EQ(e.FindGameObjectsWithTag("TestShell").size(), 1u);
    rig->gameObject().SetActive(false);
    e.RunFor(20);
    EXPECT_TRUE(e.FindGameObjectsWithTag("TestShell").empty()) << "an inactive rig fires nothing";
}

TEST(RicochetRigTest, TheTestShellFliesAheadAndGlancesTowardItsBounceMark) {
    engine::Engine e(testing_support::QuietOptions("rig"));
    TR* tr = nullptr;
    e.Build([&] {
        auto& wall = e.CreateGameObject("wall");
        wall.transform().SetPosition({0, 2, 0});
        wall.AddComponent<engine::Collider2D>().size = {4, 0.2f};
        auto& mark = e.CreateGameObject("mark");
        mark.transform().SetPosition({3, 2, 0});
        auto& o = e.CreateGameObject("tr");
        o.AddComponent<engine::Rigidbody2D>();
        auto& c = o.AddComponent<engine::Collider2D>();
        c.shape = engine::Collider2D::Shape::Circle;
        c.radius = 0.05f;
        c.isTrigger = true;
        tr = &o.AddComponent<TR>();
        tr->speed = 4;
        tr->bouncedir = mark;
    });
    // At 4 units a second the shell covers 0.8 in 0.2 s. The wall's lower face is at 1.9 and the
    // shell's radius is 0.05, so it touches at 1.85, after about 0.46 s, within the next run.
    e.RunFor(0.2f);
    EXPECT_NEAR(tr->transform().position().y, 0.8f, 0.05f) << "straight up its own axis";
    EXPECT_NEAR(tr->transform().rotation(), 0, 1e-3f);
    e.RunFor(0.4f);
    // Met the wall near (0, 1.85): atan2 toward (3, 2) is about 3 degrees, less 180.
    const float r = std::fmod(tr->transform().rotation() + 360.f, 360.f);
    // Adding 360 before fmod turns -177 into 183. Contact noticed a little late flattens the
    // angle, at y = 1.9 to about 1.9 degrees, which the tolerance admits.
    EXPECT_NEAR(r, 180 + 2.9f, 1.5f);
}

}  // namespace
