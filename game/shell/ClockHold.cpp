/*
 * Take, Take, Give, Give makes one GameClock::Hold and one Release; the flag drops the repeats.
 */
#include "shell/ClockHold.h"

#include "shell/GameClock.h"

void ClockHold::Take(engine::Engine& engine) {
    if (taken_) return;
    taken_ = true;
    GameClock::Hold(engine);
}

void ClockHold::Give(engine::Engine& engine) {
    if (!taken_) return;
    taken_ = false;
    GameClock::Release(engine);
}
