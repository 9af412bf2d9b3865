/*
 * Pins down when the engine calls component hooks and when objects appear, hide, move and vanish.
 * Most tests attach Recorder components that append "label:hook" to one shared log, run frames of
 * a chosen length and compare the log with the exact expected order. The log is often cleared
 * first, so that only the hooks of the step under test remain. Other tests watch Ref handles,
 * lookups or transforms instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Engine.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Records every hook it receives, prefixed by its label.
class Recorder : public Component {
public:
    // Keeps a reference to the log, so the vector must outlive the component, including its
    // OnDestroy.
    Recorder(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* hook) { log_.push_back(label_ + ":" + hook); }
    std::vector<std::string>& log_;
    std::string label_;
};

class LifecycleTest : public ::testing::Test {
protected:
    std::vector<std::string> log;  // outlives the engine, whose teardown still reports
    Engine engine{testing_support::QuietOptions("lifecycle")};
};

TEST_F(LifecycleTest, HooksRunInFrameOrderAndObjectCreationOrder) {
    engine.Build([&] {
        engine.CreateGameObject("a").AddComponent<Recorder>(log, "a");
        engine.CreateGameObject("b").AddComponent<Recorder>(log, "b");
    });
    // Awake and OnEnable of a built tree come when the build ends, in creation order.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
    log.clear();
    engine.RunFrame(0.02f);  // exactly one fixed step
    // Each phase goes through both objects before the next phase begins.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "b:Start", "a:FixedUpdate", "b:FixedUpdate", "a:Update",
                                             "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

// A component added inside a build to an object that was awake before it still gets every hook.
TEST_F(LifecycleTest, ComponentAddedInABuildToAnAwakeObjectStarts) {
    GameObject& old = engine.CreateGameObject("old");
    old.AddComponent<Recorder>(log, "first");
    // Gets the Start of "first" out of the way, so the later frame shows only the newcomers
    // starting.
    engine.RunFrame(0);
    log.clear();
    engine.Build([&] {
        old.AddComponent<Recorder>(log, "late");
        engine.CreateGameObject("new").AddComponent<Recorder>(log, "new");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"late:Awake", "late:OnEnable", "new:Awake", "new:OnEnable"}));
    log.clear();
    engine.RunFrame(0);
    // A frame of zero length owes no fixed step, so FixedUpdate is absent. Both newcomers start
    // before any Update, and "late" then runs ahead of "new" because its object is older.
    EXPECT_EQ(log, (std::vector<std::string>{"late:Start", "new:Start", "first:Update", "late:Update", "new:Update",
                                             "first:LateUpdate", "late:LateUpdate", "new:LateUpdate"}));
}

// An object whose components all left the per-step hooks alone is skipped; a component added
// later that has them still gets them.
TEST_F(LifecycleTest, HooksAddedToAnIdleObjectAreCalled) {
    GameObject& o = engine.CreateGameObject("o");
    o.AddComponent<Component>();
    // Gives the engine frames in which the object has no hooks to call, so the recorder joins one
    // that is already being skipped.
    engine.RunFrames(3);
    o.AddComponent<Recorder>(log, "r");
    // Drops Awake and OnEnable, which ran as soon as the component was added outside a build.
    log.clear();
    engine.RunFrame(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"r:Start", "r:FixedUpdate", "r:Update", "r:LateUpdate"}));
}

// Hidden objects are skipped by the per-step hooks; shown again, directly or through a parent
// or a new parent, they get them again.
TEST_F(LifecycleTest, HiddenObjectsResumeTheirHooksWhenShown) {
    GameObject& parent = engine.CreateGameObject("parent");
    GameObject& child = engine.CreateGameObject("child", &parent);
    child.AddComponent<Recorder>(log, "c");
    GameObject& shownParent = engine.CreateGameObject("other");
    engine.RunFrame(0);
    const auto updates = [&] { return std::count(log.begin(), log.end(), std::string("c:Update")); };
    // Clears the log first, so the result counts only the updates of these n frames.
    const auto afterFrames = [&](int n) {
        log.clear();
        engine.RunFrames(n);
        return updates();
    };
    child.SetActive(false);
    EXPECT_EQ(afterFrames(3), 0);
    child.SetActive(true);
    EXPECT_EQ(afterFrames(2), 2);
    parent.SetActive(false);
    EXPECT_EQ(afterFrames(3), 0);
    parent.SetActive(true);
    EXPECT_EQ(afterFrames(2), 2);
    parent.SetActive(false);
    engine.RunFrames(2);
    // The child is still switched on itself and was hidden only through its parent, so moving it
    // under a shown parent is enough.
    child.transform().SetParent(&shownParent.transform());
    EXPECT_EQ(afterFrames(2), 2);
}

// An object shown by a hook gets that hook in the same walk when it comes later in creation
// order, and from the next frame when it comes earlier; either way once and in order.
TEST_F(LifecycleTest, ObjectsShownDuringAWalkKeepTheirPlace) {
    struct Shower : Component {
        std::vector<GameObject*> toShow;
        void Update() override {
            for (GameObject* o : toShow) o->SetActive(true);
            // Emptied so that the objects are shown in one frame only.
            toShow.clear();
        }
    };
    GameObject& early = engine.CreateGameObject("early");
    early.AddComponent<Recorder>(log, "early");
    auto& shower = engine.CreateGameObject("shower").AddComponent<Shower>();
    engine.CreateGameObject("middle").AddComponent<Recorder>(log, "middle");
    GameObject& late = engine.CreateGameObject("late");
    late.AddComponent<Recorder>(log, "late");
    // Lets every recorder get its Start before the hiding, so no Start turns up in the logs
    // compared below.
    engine.RunFrames(2);
    early.SetActive(false);
    late.SetActive(false);
    engine.RunFrames(2);
    // Listed against creation order on purpose: OnEnable follows the order of the SetActive calls,
    // while the walks keep creation order.
    shower.toShow = {&late, &early};
    log.clear();
    // The Update walk has already passed the place of "early" when the shower runs, so "early"
    // misses this Update but not the LateUpdate.
    engine.RunFrame(0);
    // The late walk of the same frame already has both.
    EXPECT_EQ(log, (std::vector<std::string>{"late:OnEnable", "early:OnEnable", "middle:Update", "late:Update",
                                             "early:LateUpdate", "middle:LateUpdate", "late:LateUpdate"}));
    log.clear();
    engine.RunFrame(0);
    EXPECT_EQ(log, (std::vector<std::string>{"early:Update", "middle:Update", "late:Update", "early:LateUpdate",
                                             "middle:LateUpdate", "late:LateUpdate"}));
}

// Objects kept across a load come first in every walk, before the new scene's, even when they
// were made after other objects of the scene they left.
TEST_F(LifecycleTest, KeptObjectsRunBeforeTheLoadedScene) {
    engine.scenes().Register("next", [&](Scene&) { engine.CreateGameObject("n").AddComponent<Recorder>(log, "n"); });
    engine.CreateGameObject("gone").AddComponent<Recorder>(log, "gone");
    GameObject& kept = engine.CreateGameObject("kept");
    kept.AddComponent<Recorder>(log, "kept");
    engine.DontDestroyOnLoad(&kept);
    // Index 0 is the scene registered above.
    engine.scenes().LoadScene(0);
    engine.RunFrame(0);
    engine.RunFrame(0);
    engine.CreateGameObject("after").AddComponent<Recorder>(log, "after");
    // Created last, yet it runs before "n" and "after" because it belongs to the kept object.
    engine.CreateGameObject("keptChild", &kept).AddComponent<Recorder>(log, "keptChild");
    engine.RunFrame(0);
    log.clear();
    engine.RunFrame(0);
    EXPECT_EQ(
        log, (std::vector<std::string>{"kept:Update", "keptChild:Update", "n:Update", "after:Update", "kept:LateUpdate",
                                       "keptChild:LateUpdate", "n:LateUpdate", "after:LateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    auto& rec = engine.CreateGameObject("a").AddComponent<Recorder>(log, "a");
    (void)rec;
    auto fixedCount = [&] { return std::count(log.begin(), log.end(), std::string("a:FixedUpdate")); };
    // At 0.02 seconds a step, 0.1 seconds owes five steps.
    engine.RunFrame(0.1f);
    EXPECT_EQ(fixedCount(), 5);
    engine.time().SetTimeScale(0);
    engine.RunFrame(0.1f);
    EXPECT_EQ(fixedCount(), 5) << "time scale 0 runs no fixed step";
    engine.time().SetTimeScale(1);
    // Without a cap, ten seconds would owe 500 steps; at most 17 may be added here.
    engine.RunFrame(10.f);  // a stalled frame owes at most the capped catch-up
    EXPECT_LE(fixedCount(), 5 + 17);
}

TEST_F(LifecycleTest, AStepThatStopsTimeIsTheFrameLastStep) {
    // Stops time in its third step, the way a pause taken inside a physics step does.
    struct Pauser : Component {
        int steps = 0;
        void FixedUpdate() override {
            // Tests for exactly the third step, so later steps do not stop time again once it has
            // been restarted.
            if (++steps == 3) engine().time().SetTimeScale(0);
        }
    };
    auto& pauser = engine.CreateGameObject("pauser").AddComponent<Pauser>();
    engine.RunFrame(0.1f);  // owes five steps
    EXPECT_EQ(pauser.steps, 3) << "no step runs once time stands still";
    // With time stopped, this frame neither adds to the debt nor runs the two steps left from the
    // last one.
    engine.RunFrame(0.1f);
    EXPECT_EQ(pauser.steps, 3);
    engine.time().SetTimeScale(1);
    engine.RunFrame(0.02f);
    EXPECT_EQ(pauser.steps, 6) << "the two steps still owed run when time goes on, with the new one";
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenShownAndParentsCount) {
    GameObject* child = nullptr;
    GameObject* parent = nullptr;
    engine.Build([&] {
        parent = &engine.CreateGameObject("parent");
        child = &engine.CreateGameObject("child", parent);
        child->AddComponent<Recorder>(log, "c");
        // Hidden before the build ends, so the child has not woken by then and the log stays
        // empty.
        parent->SetActive(false);
    });
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    engine.RunFrame(0.02f);
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    log.clear();
    // No frame ran while the child was shown, so it goes from OnEnable straight to OnDisable
    // without a Start.
    parent->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndRefsReadEmpty) {
    GameObject& root = engine.CreateGameObject("root");
    GameObject& kid = engine.CreateGameObject("kid", &root);
    auto& rec = kid.AddComponent<Recorder>(log, "k");
    Ref<GameObject> rootRef(root);
    Ref<Recorder> recRef(rec);

    engine.Destroy(&root);
    EXPECT_TRUE(rootRef) << "still there until the frame ends";
    EXPECT_EQ(engine.Find("root"), nullptr) << "but no longer found";
    log.clear();
    // The first frame since the recorder was added; being marked for destruction already, it gets
    // no Start either.
    engine.RunFrame(0.01f);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(recRef) << "children go with their parent";
    EXPECT_EQ(log, (std::vector<std::string>{"k:OnDisable", "k:OnDestroy"}))
        << "a destroyed object gets no more Update";
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    GameObject& o = engine.CreateGameObject("o");
    Ref<GameObject> ref(o);
    // The delay counts scaled time only: 0.4 seconds is too short, the 2 paused seconds add
    // nothing, and 0.2 more brings it to 0.6, past the 0.5 asked for.
    engine.Destroy(&o, 0.5f);
    engine.RunFor(0.4f);
    EXPECT_TRUE(ref);
    engine.time().SetTimeScale(0);
    engine.RunFor(2.f);
    EXPECT_TRUE(ref) << "paused time does not run the delay";
    engine.time().SetTimeScale(1);
    engine.RunFor(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyFromOnDestroyAndDoubleDestroyAreSafe) {
    struct Chain : Component {
        Ref<GameObject> next;
        // Asks for another destruction while the engine is already carrying one out; b must still
        // go within that same frame.
        void OnDestroy() override { engine().Destroy(next.get()); }
    };
    GameObject& a = engine.CreateGameObject("a");
    GameObject& b = engine.CreateGameObject("b");
    a.AddComponent<Chain>().next = &b;
    Ref<GameObject> refB(b);
    engine.Destroy(&a);
    // A second request for the same object must change nothing.
    engine.Destroy(&a);
    engine.RunFrame(0.01f);
    EXPECT_FALSE(refB);
}

TEST_F(LifecycleTest, ComponentDestroyLeavesObject) {
    GameObject& o = engine.CreateGameObject("o");
    auto& rec = o.AddComponent<Recorder>(log, "r");
    Ref<Recorder> ref(rec);
    engine.Destroy(&rec);
    // Lookups pass over the component as soon as its destruction is asked for, before the frame
    // ends and the Ref empties.
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    engine.RunFrame(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(o.alive());
    // Only the component goes; its object stays alive with an empty component list.
    EXPECT_TRUE(o.components().empty());
}

TEST_F(LifecycleTest, InstantiateBuildsTemplateAtPlaceAndUnderParent) {
    // The function runs when the template is instantiated, not when it is registered. It fills in
    // the root it is given, and the hooks wait until it has finished.
    const Template& t = engine.templates().Register("Tank", [&](GameObject& root) {
        auto& turret = engine.CreateGameObject("turret", &root);
        turret.transform().localPosition = {0, 0.5f};
        // The two offsets add up to 0.5 + 0.5 = 1 unit up from the root. Turned by 90 degrees that
        // becomes (-1, 0), so a tank at (1, 2) has its fire point at (0, 2).
        engine.CreateGameObject("FirePoint", &turret).transform().localPosition = {0, 0.5f};
        root.AddComponent<Recorder>(log, "t");
        EXPECT_TRUE(log.empty()) << "no Awake before the whole tree exists";
    });
    GameObject& holder = engine.CreateGameObject("holder");
    holder.transform().localPosition = {10, 0};
    GameObject& tank = engine.Instantiate(t, Vec3{1, 2}, 90.f, &holder);
    EXPECT_EQ(log, (std::vector<std::string>{"t:Awake", "t:OnEnable"}));
    // The place given to Instantiate is in world space: the holder's offset of 10 does not shift
    // the tank.
    EXPECT_EQ(tank.transform().position(), (Vec3{1, 2}));
    Transform* fire = tank.transform().Find("turret/FirePoint");
    ASSERT_NE(fire, nullptr);
    // Rotated a quarter turn counter-clockwise, the fire point one unit "up" sits one unit to the left.
    EXPECT_NEAR(fire->position().x, 0.f, 1e-5f);
    EXPECT_NEAR(fire->position().y, 2.f, 1e-5f);
    EXPECT_EQ(engine.Find("holder/Tank/turret/FirePoint"), &fire->gameObject());
    EXPECT_THROW(engine.templates().Get("Nope"), std::out_of_range);
}

TEST_F(LifecycleTest, FindByNamePathAndTagSeesOnlyShownObjects) {
    GameObject& panel = engine.CreateGameObject("Panel");
    GameObject& scroll = engine.CreateGameObject("Scroll View", &panel);
    GameObject& viewport = engine.CreateGameObject("Viewport", &scroll);
    viewport.SetTag("Player");
    GameObject& other = engine.CreateGameObject("Other");
    other.SetTag("Player");
    EXPECT_EQ(engine.Find("Panel/Scroll View/Viewport"), &viewport);
    // A bare name is found at any depth, not just among root objects.
    EXPECT_EQ(engine.Find("Viewport"), &viewport);
    EXPECT_EQ(engine.Find("Panel/Missing"), nullptr);
    EXPECT_EQ(engine.FindGameObjectsWithTag("Player").size(), 2u);
    // Hiding the object in the middle hides Viewport as well, so neither its path nor its tag
    // finds it, though its own switch is still on.
    scroll.SetActive(false);
    EXPECT_EQ(engine.Find("Panel/Scroll View/Viewport"), nullptr);
    EXPECT_EQ(engine.FindWithTag("Player"), &other);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPlacement) {
    GameObject& a = engine.CreateGameObject("a");
    a.transform().localPosition = {5, 0};
    a.transform().localRotation = 90;
    GameObject& b = engine.CreateGameObject("b");
    b.transform().localPosition = {5, 1};
    // In world space b is (0, 1) away from a. Seen from a, which is turned by 90 degrees, that
    // offset is (1, 0), so the local position changes while the world position stays.
    b.transform().SetParent(&a.transform());
    EXPECT_NEAR(b.transform().localPosition.x, 1.f, 1e-5f);
    EXPECT_NEAR(b.transform().localPosition.y, 0.f, 1e-5f);
    EXPECT_NEAR(b.transform().position().y, 1.f, 1e-5f);
    // b is already a child of a, so the call must leave a without a parent.
    a.transform().SetParent(&b.transform());  // a cycle is refused
    EXPECT_EQ(a.transform().parent(), nullptr);
}

}  // namespace
