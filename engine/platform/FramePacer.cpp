#include "platform/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::Clock::duration FramePacer::FrameLength(int fps) {
    if (fps <= 0) return Clock::duration::zero();
    return std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(1'000'000'000LL / fps));
}

FramePacer::Wait FramePacer::Plan(Clock::time_point frameStart, Clock::time_point now, int fps) {
    if (fps <= 0) return {false, now, now};
    const Clock::duration frame = FrameLength(fps);
    const Clock::time_point due = frameStart + frame;
    if (now < due) return {true, due, due};
    // Late: within a frame the next one is due on the old beat, so the rate holds on average;
    // later than that the beat starts again from now.
    return {false, now, now - due > frame ? now : due};
}

FramePacer::FramePacer(NowFn now, SleepFn sleepUntil)
    : now_(now ? std::move(now) : NowFn([] { return Clock::now(); })),
      sleepUntil_(sleepUntil ? std::move(sleepUntil)
                             : SleepFn([](Clock::time_point t) { std::this_thread::sleep_until(t); })),
      frameStart_(now_()) {}

void FramePacer::EndFrame(int fps) {
    const Wait wait = Plan(frameStart_, now_(), fps);
    if (wait.sleeps) sleepUntil_(wait.wakeAt);
    frameStart_ = wait.nextStart;
}

void FramePacer::Restart() {
    frameStart_ = now_();
}

}  // namespace engine
