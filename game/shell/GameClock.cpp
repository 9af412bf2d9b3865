/*
 * Switches engine time between stopped and a remembered running speed.
 */
#include "shell/GameClock.h"

#include "core/Engine.h"

void GameClock::Pause(engine::Engine& engine) {
    engine.time().SetTimeScale(0);
}

void GameClock::Resume(engine::Engine& engine) {
    engine.time().SetTimeScale(speed_);
}

void GameClock::SetSpeed(engine::Engine& engine, float speed) {
    // Zero or a negative speed becomes 1, so Resume restarts time.
    speed_ = speed > 0 ? speed : 1;
    if (engine.time().timeScale() > 0) engine.time().SetTimeScale(speed_);
}
