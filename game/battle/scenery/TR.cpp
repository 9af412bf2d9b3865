/*
 * Every fixed step moves along the current up axis, so turning the object on contact is enough to
 * change its course. Without a bouncedir it flies straight on.
 */
#include "battle/scenery/TR.h"

#include <cmath>

#include "core/Engine.h"

void TR::FixedUpdate() {
    transform().Translate(engine::Vec3(transform().up() * (speed * engine().time().deltaTime())));
}

void TR::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
    const engine::GameObject* target = bouncedir.get();
    if (!target) return;
    const engine::Vec3 from = transform().position();
    const engine::Vec3 to = target->transform().position();
    transform().SetRotation(std::atan2(to.y - from.y, to.x - from.x) * 57.29578f - 180.f);
}
