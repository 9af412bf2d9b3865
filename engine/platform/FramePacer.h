#pragma once
#include <chrono>
#include <functional>

namespace engine {

// Holds a loop to a frame rate: after each frame it sleeps until the next one is due, so a frame
// that did little work leaves the core idle rather than spinning on the clock. Deadlines follow one
// another at exact frame lengths (a late wake-up does not push the ones after it); a frame that ran
// more than a whole frame late starts the next one from now instead of hurrying to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using NowFn = std::function<Clock::time_point()>;
    using SleepFn = std::function<void(Clock::time_point)>;

    // What ending a frame comes to: sleep until `wakeAt` when `sleeps`, then count the next frame
    // from `nextStart`.
    struct Wait {
        bool sleeps = false;
        Clock::time_point wakeAt{};
        Clock::time_point nextStart{};
    };
    // The wait after a frame that began at frameStart and ended at now, at fps frames a second
    // (0 or less: as fast as it goes).
    static Wait Plan(Clock::time_point frameStart, Clock::time_point now, int fps);
    static Clock::duration FrameLength(int fps);

    // The real clock and a real sleep unless given others (tests give simulated ones).
    explicit FramePacer(NowFn now = {}, SleepFn sleepUntil = {});

    // Ends the frame: sleeps out what is left of it at fps.
    void EndFrame(int fps);
    // Counts the next frame from now (after a pause in the loop).
    void Restart();

private:
    NowFn now_;
    SleepFn sleepUntil_;
    Clock::time_point frameStart_;
};

}  // namespace engine
