/*
 * Drives coroutines by stepping an engine by hand and checks at which moment each kind of wait
 * resumes. The fixture's Runner appends to a list or bumps a counter as its routines advance, so
 * the tests read the order of resumption from those. Starting a routine runs it at once up to its
 * first wait, and the rest follows as frames are run. Later tests end routines by id, by hiding or
 * destroying their owner, and restart the clock once nothing is pending.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> marks;
    Routine Waits(float seconds) {
        marks.push_back("begin");
        co_await WaitForSeconds{seconds};
        marks.push_back("after seconds");
        co_await NextFrame{};
        marks.push_back("next frame");
        co_await WaitForEndOfFrame{};
        marks.push_back("end of frame");
    }
    Routine Inner() {
        marks.push_back("inner");
        co_await WaitForSeconds{0.1f};
        marks.push_back("inner done");
    }
    Routine Outer() {
        co_await Inner();
        marks.push_back("outer done");
    }
    // The coroutine keeps the reference across waits, so the caller's int must live as long as
    // frames can resume it. The first tick falls at the start, before any frame.
    Routine Forever(int& ticks) {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    // Declared first because the two references below are initialised through it.
    Engine engine{testing_support::QuietOptions("routine")};
    GameObject& object = engine.CreateGameObject("runner");
    Runner& runner = object.AddComponent<Runner>();
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenWaitsGameSeconds) {
    (void)runner.StartCoroutine(runner.Waits(1.f));
    EXPECT_EQ(runner.marks, (std::vector<std::string>{"begin"}));
    engine.RunFor(0.9f);
    EXPECT_EQ(runner.marks.size(), 1u);
    while (runner.marks.size() < 2 && engine.time().time() < 2) engine.RunFrame(1.f / 60);
    // A wait can end only on a frame, so the tolerance is one and a half frames of 1/60 s.
    EXPECT_NEAR(engine.time().time(), 1.0, 1.5 / 60);
    ASSERT_EQ(runner.marks.size(), 2u);
    // This single frame yields two marks: the next-frame wait resumes, asks for the end of the
    // frame and gets it before the frame is over.
    engine.RunFrame(1.f / 60);
    EXPECT_EQ(runner.marks, (std::vector<std::string>{"begin", "after seconds", "next frame", "end of frame"}))
        << "end-of-frame resumes in the same frame it was asked";
}

TEST_F(RoutineTest, TimeScaleZeroHoldsSecondsButNotFrames) {
    int ticks = 0;
    (void)runner.StartCoroutine(runner.Waits(0.5f));
    (void)runner.StartCoroutine(runner.Forever(ticks));
    engine.time().SetTimeScale(0);
    engine.RunFor(5.f);
    EXPECT_EQ(runner.marks.size(), 1u) << "seconds of game time do not pass while paused";
    EXPECT_GT(ticks, 100) << "next-frame waits still resume";
    engine.time().SetTimeScale(1);
    // None of the 0.5 s was used up during the pause, so 0.55 s is needed to finish it.
    engine.RunFor(0.55f);
    EXPECT_GE(runner.marks.size(), 2u);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesAfterItEnds) {
    (void)runner.StartCoroutine(runner.Outer());
    EXPECT_EQ(runner.marks, (std::vector<std::string>{"inner"}));
    engine.RunFor(0.2f);
    EXPECT_EQ(runner.marks, (std::vector<std::string>{"inner", "inner done", "outer done"}));
}

TEST_F(RoutineTest, StoppedWithOwnerDestroyedOrHiddenOrByHand) {
    int ticks = 0;
    RoutineId id = runner.StartCoroutine(runner.Forever(ticks));
    engine.RunFrames(3);
    // One tick at the start plus one for each of three frames.
    EXPECT_EQ(ticks, 4);
    runner.StopCoroutine(id);
    engine.RunFrames(3);
    EXPECT_EQ(ticks, 4);

    (void)runner.StartCoroutine(runner.Forever(ticks));
    object.SetActive(false);
    engine.RunFrames(3);
    EXPECT_EQ(ticks, 5) << "hiding the object stops its routines";
    EXPECT_FALSE(runner.StartCoroutine(runner.Forever(ticks))) << "a hidden object cannot start one";

    object.SetActive(true);
    (void)runner.StartCoroutine(runner.Forever(ticks));
    engine.Destroy(&object);
    engine.RunFrames(3);
    // The refused start ran none of its body: 5 so far, plus one from the start after showing the
    // object again, makes 6.
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(engine.routines().activeCount(), 0u);
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwner) {
    struct SelfDestruct : Component {
        Routine Go() {
            co_await WaitForSeconds{0.1f};
            // The routine is still executing here, so its own state has to last until it suspends
            // at the next wait.
            engine().Destroy(&gameObject());
            co_await NextFrame{};
            ADD_FAILURE() << "resumed after its owner was destroyed";
        }
    };
    GameObject& o = engine.CreateGameObject("o");
    auto& s = o.AddComponent<SelfDestruct>();
    (void)s.StartCoroutine(s.Go());
    engine.RunFor(0.5f);
    EXPECT_EQ(engine.routines().activeCount(), 0u);
}

}  // namespace

// The clock restarts as a fresh engine's, and only while nothing waits on the old one: a routine's
// wake-up or a timed destroy would otherwise come at another moment.
TEST_F(RoutineTest, ClockRestartsOnlyWithNothingWaiting) {
    Engine fresh{testing_support::QuietOptions("routine fresh")};
    fresh.RunFrame(0.25f);
    engine.RunFrames(5);
    (void)runner.StartCoroutine(runner.Waits(1.f));
    EXPECT_THROW(engine.RestartClock(), std::logic_error);
    // Two seconds let the 1 s wait and the two frame waits after it finish, so the next refusal is
    // due to the timed destroy alone.
    engine.RunFor(2.f);
    GameObject& doomed = engine.CreateGameObject("doomed");
    engine.Destroy(&doomed, 5.f);
    EXPECT_THROW(engine.RestartClock(), std::logic_error);
    engine.RunFor(6.f);

    engine.RestartClock();
    engine.RunFrame(0.25f);
    // Exact equality works because both clocks have advanced by the same single 0.25 s frame.
    EXPECT_EQ(engine.time().time(), fresh.time().time());
    EXPECT_EQ(engine.time().fixedTime(), fresh.time().fixedTime());
    EXPECT_EQ(engine.time().unscaledTime(), fresh.time().unscaledTime());
    EXPECT_EQ(engine.time().frameCount(), fresh.time().frameCount());
}
