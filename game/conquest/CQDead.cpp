/*
 * Runs a wreck in two stages: a coroutine waits and sets start, then the physics steps fade the
 * pictures until the object is removed.
 */
#include "conquest/CQDead.h"

#include "core/Engine.h"
#include "render/ParticleEmitter.h"
#include "render/Sprite.h"

void CQDead::Start() {
    StartCoroutine(Wait());
}

engine::Routine CQDead::Wait() {
    co_await engine::WaitForSeconds{kWait};
    if (engine::ParticleEmitter* second = ps2.get()) second->emitting = false;
    start = true;
}

void CQDead::FixedUpdate() {
    if (!start) return;
    // At 0.3 per second, full opacity takes about 3.3 seconds to fade.
    const float amount = kFadeRate * engine().time().deltaTime();
    engine::Sprite* hull = hulls.get();
    engine::Sprite* top = turrets.get();
    if (hull && hull->color.a > 0) hull->color.a -= amount;
    if (top && top->color.a > 0) top->color.a -= amount;
    // The turret decides when there is one, otherwise the hull.
    const bool gone = top ? top->color.a <= 0 : (!hull || hull->color.a <= 0);
    if (gone) Destroy(&gameObject());
}
