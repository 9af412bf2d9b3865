/*
 * Schedules the wreck's removal at start, then moves it each fixed step by speed times elapsed
 * time.
 */
#include "battle/tank/DestroyedTank.h"

#include "core/Engine.h"

void DestroyedTank::Start() {
    Destroy(&gameObject(), kLifetime);
}

void DestroyedTank::FixedUpdate() {
    engine::Vec2 way = transform().up();
    if (way.y > 0) way = -way;
    transform().Translate(engine::Vec3(way * (kSpeed * engine().time().deltaTime())));
}
