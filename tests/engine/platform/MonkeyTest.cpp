/*
 * Runs a seeded Monkey on a quiet engine, and checks that equal seeds give equal taps and that a
 * failing check ends the run with a report. MonkeyRun connects the parts: the monkey taps through
 * the recording host, calls a check that the test can make fail, and reaches the engine as a
 * backend wrapped around NullBackend. Play then runs frames until the monkey finishes, the engine
 * wants to quit or the frame limit is reached.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/Engine.h"
#include "platform/AutomationRunner.h"
#include "platform/Input.h"
#include "platform/Monkey.h"
#include "support/TestEngine.h"

using namespace engine;
using ::testing::HasSubstr;

namespace {

// Records where the monkey taps; one button at a fixed point.
class TapRecorder : public AutomationHost {
public:
    std::vector<Vec2> taps;
    std::string Tap(const std::string&) override { return ""; }
    std::string TapAt(Vec2 p) override {
        taps.push_back(p);
        return "";
    }
    std::optional<std::string> LabelText(const std::string&) override { return std::nullopt; }
    bool IsShown(const std::string&) override { return false; }
    std::string Screenshot(const std::string&) override { return ""; }
    std::vector<Vec2> TapTargets() override { return {{540, 960}}; }
};

struct MonkeyRun {
    Engine engine{testing_support::QuietOptions("monkey")};
    TapRecorder host;
    std::unique_ptr<Monkey> monkey;
    int checks = 0;
    // Checks are counted from 1 and the counter rises before the comparison, so breakAt 5 fails
    // the fifth check, while -1 never matches.
    void Start(uint64_t seed, int64_t actions, int breakAt = -1) {
        monkey = std::make_unique<Monkey>(seed, actions);
        monkey->Attach(engine, host, [this, breakAt] { return ++checks == breakAt ? std::string("money is -5") : ""; });
        // The backend is given *monkey, so the monkey has to exist before this line.
        engine.SetBackend(std::make_unique<MonkeyBackend>(std::make_unique<NullBackend>(), *monkey));
    }
    void Play(int maxFrames) {
        for (int i = 0; i < maxFrames && !monkey->finished() && !engine.quitRequested(); ++i) engine.RunFrame(1.f / 60);
    }
};

TEST(MonkeyTest, TheSameSeedPlaysTheSameActionsEveryKindAmongThem) {
    MonkeyRun a, b;
    a.Start(42, 300);
    b.Start(42, 300);
    a.Play(100000);
    b.Play(100000);
    EXPECT_EQ(a.monkey->actionsDone(), a.checks) << "a check after every action";
    ASSERT_EQ(a.host.taps.size(), b.host.taps.size());
    for (size_t i = 0; i < a.host.taps.size(); ++i) {
        EXPECT_EQ(a.host.taps[i].x, b.host.taps[i].x);
        EXPECT_EQ(a.host.taps[i].y, b.host.taps[i].y);
    }
    const Monkey::Counts& c = a.monkey->counts();
    EXPECT_GT(c.taps, 0);
    EXPECT_GT(c.buttonTaps, 0);
    EXPECT_GT(c.doubleTaps, 0);
    EXPECT_GT(c.drags, 0);
    EXPECT_GT(c.keys, 0);
    // (540, 960) is the single target that TapRecorder offers.
    EXPECT_GT(std::count_if(a.host.taps.begin(), a.host.taps.end(), [](Vec2 p) { return p.x == 540 && p.y == 960; }), 0)
        << "buttons are tapped where they take taps";
    for (Vec2 p : a.host.taps) {
        EXPECT_TRUE(p.x >= 0 && p.x <= 1080 && p.y >= 0 && p.y <= 1920) << p.x << "," << p.y;
    }
}

TEST(MonkeyTest, ABrokenInvariantEndsTheRunWithTheActionsThatLedThere) {
    MonkeyRun run;
    // Allows 1000 actions but fails check 5, so stopping at 5 can only come from the failure.
    run.Start(7, 1000, 5);
    run.Play(100000);
    EXPECT_TRUE(run.monkey->failed());
    EXPECT_EQ(run.monkey->actionsDone(), 5);
    EXPECT_THAT(run.monkey->failure(), HasSubstr("after action 5: money is -5\nlast actions:\n  #1 "));
    EXPECT_THAT(run.monkey->failure(), HasSubstr("\n  #5 "));
}

}  // namespace
