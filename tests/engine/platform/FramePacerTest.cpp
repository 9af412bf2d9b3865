#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/FramePacer.h"

using engine::FramePacer;
using namespace std::chrono_literals;

namespace {

using Clock = FramePacer::Clock;

// A clock that moves only when the loop works or sleeps; each reading costs a microsecond, so a
// loop spinning on it ends, and its readings can be counted.
struct SimulatedLoop {
    Clock::time_point now{};
    int reads = 0;
    std::vector<Clock::time_point> sleptUntil;
    std::chrono::microseconds wakeLate{80};  // a sleep wakes a little after its deadline, as the kernel's does
    FramePacer pacer{[this] {
                         ++reads;
                         now += 1us;
                         return now;
                     },
                     [this](Clock::time_point t) {
                         sleptUntil.push_back(t);
                         if (t > now) now = t + wakeLate;
                     }};
    // A frame of work, then the pacer's wait; the clock readings the wait took.
    int Frame(std::chrono::microseconds work, int fps = 60) {
        now += work;
        const int before = reads;
        pacer.EndFrame(fps);
        return reads - before;
    }
};

TEST(FramePacerTest, PlanSleepsToTheDeadlineOrStartsAgainWhenLate) {
    const Clock::time_point start{1s};
    const auto frame = FramePacer::FrameLength(60);
    EXPECT_EQ(frame, std::chrono::nanoseconds(16'666'666));
    struct Case {
        const char* name;
        Clock::duration elapsed;
        int fps;
        bool sleeps;
        Clock::time_point wakeAt, nextStart;
    };
    const Case cases[] = {
        {"early: sleeps to the deadline", 3ms, 60, true, start + frame, start + frame},
        {"just before the deadline", frame - 1ns, 60, true, start + frame, start + frame},
        {"late by less than a frame: no sleep, the beat holds", frame + 5ms, 60, false, start + frame + 5ms,
         start + frame},
        {"late by more than a frame: the beat starts again", 3 * frame, 60, false, start + 3 * frame,
         start + 3 * frame},
        {"no frame rate: no sleep", 3ms, 0, false, start + 3ms, start + 3ms},
        {"30 frames a second", 3ms, 30, true, start + FramePacer::FrameLength(30), start + FramePacer::FrameLength(30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FramePacer::Wait w = FramePacer::Plan(start, start + c.elapsed, c.fps);
        EXPECT_EQ(w.sleeps, c.sleeps);
        if (c.sleeps) {
            EXPECT_EQ(w.wakeAt, c.wakeAt);
        }
        EXPECT_EQ(w.nextStart, c.nextStart);
    }
}

// The wait is one sleep to the frame's deadline, not a short sleep and a spin on the clock.
TEST(FramePacerTest, AFrameWaitsInOneSleepToItsDeadline) {
    SimulatedLoop loop;
    const Clock::time_point first = loop.now;
    const auto frame = FramePacer::FrameLength(60);
    for (int i = 1; i <= 120; ++i) {
        const int reads = loop.Frame(2ms);
        ASSERT_EQ(loop.sleptUntil.size(), static_cast<size_t>(i)) << "frame " << i;
        EXPECT_LE(reads, 1) << "frame " << i << " read the clock while waiting";
        // Deadlines keep the beat: a late wake-up does not push the next one.
        EXPECT_EQ(loop.sleptUntil.back(), first + i * frame) << "frame " << i;
    }
}

TEST(FramePacerTest, SlowFramesNeitherSleepNorHurry) {
    SimulatedLoop loop;
    loop.Frame(40ms);  // more than two frames late: starts again from here
    EXPECT_TRUE(loop.sleptUntil.empty());
    const Clock::time_point after = loop.now;
    loop.Frame(2ms);
    ASSERT_EQ(loop.sleptUntil.size(), 1u);
    EXPECT_EQ(loop.sleptUntil.back(), after + FramePacer::FrameLength(60));
}

}  // namespace
