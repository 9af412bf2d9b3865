// The one way the game's services and per-scene singletons hold their static instance.
#include "data/SingleInstance.h"

#include <gtest/gtest.h>

#include "core/Engine.h"
#include "support/TestEngine.h"

namespace {

// Both copies run the same OnDestroy, the refused one too, so ReleaseInstance has to tell the
// holder from a copy whose claim failed.
class Single : public engine::Component, public SingleInstance<Single> {
public:
    // Whether this copy went on past the claim in its Awake.
    bool claimed = false;
    void Awake() override { claimed = ClaimInstance(); }
    void OnDestroy() override { ReleaseInstance(); }
};

// Claims the slot but never gives it back itself.
class Unreleased : public engine::Component, public SingleInstance<Unreleased> {
public:
    void Awake() override { ClaimInstance(); }
};

class SingleInstanceTest : public ::testing::Test {
protected:
    // The slot is static and outlives each test's engine. If an earlier test left it filled, the
    // first claim here would be judged against a foreign object.
    void SetUp() override { ASSERT_EQ(Single::instance, nullptr) << "an instance leaked from an earlier test"; }

    // Awake has run by the time Build returns, so callers can read claimed at once, without a
    // frame. The reference is good only until a frame removes the object.
    Single& Make(const char* name) {
        Single* made = nullptr;
        engine.Build([&] { made = &engine.CreateGameObject(name).AddComponent<Single>(); });
        return *made;
    }

    engine::Engine engine{testing_support::QuietOptions("single-instance")};
};

TEST_F(SingleInstanceTest, TheFirstWinsAndALaterCopyRemovesItsObject) {
    Single& first = Make("first");
    EXPECT_TRUE(first.claimed);
    EXPECT_EQ(Single::instance, &first);

    Single& second = Make("second");
    EXPECT_FALSE(second.claimed);
    EXPECT_TRUE(second.destroyRequested()) << "the copy asked for its own object to go";
    EXPECT_EQ(Single::instance, &first);
    // Destruction is only requested until a frame runs; after this line second must not be used.
    engine.RunFrame(0.01f);
    EXPECT_EQ(engine.Find("second"), nullptr);
    EXPECT_NE(engine.Find("first"), nullptr);
    EXPECT_EQ(Single::instance, &first) << "the copy's removal leaves the slot to the first";
}

TEST_F(SingleInstanceTest, TheSlotEmptiesWithItsHolderAndTheNextOneTakesIt) {
    Single& first = Make("first");
    engine.Destroy(&first.gameObject());
    engine.RunFrame(0.01f);
    EXPECT_EQ(Single::instance, nullptr);

    Single& next = Make("next");
    EXPECT_TRUE(next.claimed);
    EXPECT_EQ(Single::instance, &next);
}

TEST_F(SingleInstanceTest, ACopyMadeWhileTheHolderIsOnItsWayOutTakesThePlace) {
    // A scene going out and its successor coming in within one frame.
    Single& old = Make("old");
    engine.Destroy(&old.gameObject());
    // No frame has run since Destroy, so old still exists and has not released anything. The claim
    // must pass over a holder already marked to go.
    Single& fresh = Make("fresh");
    EXPECT_TRUE(fresh.claimed);
    EXPECT_EQ(Single::instance, &fresh);
    // Only now is old removed, after fresh has claimed, so its release comes late and must change
    // nothing.
    engine.RunFrame(0.01f);
    EXPECT_EQ(Single::instance, &fresh) << "the old holder's going does not empty the new one's slot";
}

TEST_F(SingleInstanceTest, AnEngineGoingEmptiesTheSlot) {
    {
        engine::Engine other{testing_support::QuietOptions("single-instance-other")};
        other.CreateGameObject("held").AddComponent<Single>();
        ASSERT_NE(Single::instance, nullptr);
    }
    // The inner engine ended with its block without any frame having run, so its teardown alone
    // must empty the slot.
    EXPECT_EQ(Single::instance, nullptr);
}

TEST_F(SingleInstanceTest, AHolderThatNeverGaveItBackLeavesNoDanglingSlot) {
    Unreleased* held = nullptr;
    engine.Build([&] { held = &engine.CreateGameObject("held").AddComponent<Unreleased>(); });
    ASSERT_EQ(Unreleased::instance, held);
    // Nothing in Unreleased gives the slot back, so the null expected after the frame cannot come
    // from its own code.
    engine.Destroy(&held->gameObject());
    engine.RunFrame(0.01f);
    EXPECT_EQ(Unreleased::instance, nullptr);
}

}  // namespace
