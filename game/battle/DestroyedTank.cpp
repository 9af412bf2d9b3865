/*
 * Moves along its up axis until the removal scheduled in Start.
 */
#include "battle/DestroyedTank.h"

#include "core/Engine.h"

void DestroyedTank::Start() {
    Destroy(&gameObject(), kLifetime);
}

void DestroyedTank::FixedUpdate() {
    transform().Translate(engine::Vec3(transform().up() * (kSpeed * engine().time().deltaTime())));
}
