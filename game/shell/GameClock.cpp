/*
 * Stops game time while an engine has a counted hold or its separate pause flag set. Hold and
 * Pause write time scale 0 directly; Release and Resume restore it through Apply. The holds are
 * kept per engine, but the running speed is shared.
 */
#include "shell/GameClock.h"

#include "core/Engine.h"

namespace {

// The engine's holds on its game clock.
struct ClockHolds {
    int count = 0;
    bool paused = false;

    bool any() const { return count > 0 || paused; }
};

ClockHolds& HoldsOf(engine::Engine& engine) {
    return engine.service<ClockHolds>();
}

}  // namespace

void GameClock::Hold(engine::Engine& engine) {
    ++HoldsOf(engine).count;
    engine.time().SetTimeScale(0);
}

void GameClock::Release(engine::Engine& engine) {
    ClockHolds& holds = HoldsOf(engine);
    // An unmatched release is ignored, so the count never goes negative and cannot cancel a later
    // hold.
    if (holds.count == 0) return;
    --holds.count;
    if (!holds.any()) Apply(engine);
}

int GameClock::Holds(engine::Engine& engine) {
    const ClockHolds& holds = HoldsOf(engine);
    return holds.count + (holds.paused ? 1 : 0);
}

void GameClock::Pause(engine::Engine& engine) {
    HoldsOf(engine).paused = true;
    engine.time().SetTimeScale(0);
}

void GameClock::Resume(engine::Engine& engine) {
    HoldsOf(engine).paused = false;
    Apply(engine);
}

void GameClock::SetSpeed(engine::Engine& engine, float speed) {
    // Stored even while held: SetSpeed(2) during a hold takes effect when the last hold goes. Zero
    // or less becomes 1.
    speed_ = speed > 0 ? speed : 1;
    // A time scale of 0 set by someone outside the clock is left alone too.
    if (!HoldsOf(engine).any() && engine.time().timeScale() > 0) engine.time().SetTimeScale(speed_);
}

void GameClock::Apply(engine::Engine& engine) {
    engine.time().SetTimeScale(HoldsOf(engine).any() ? 0 : speed_);
}
