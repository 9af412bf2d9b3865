/*
 * Moves a skirmish shell on each physics step and settles its first valid hit; spent_ then makes
 * later trigger calls do nothing, so one shell cannot destroy two tanks.
 */
#include "conquest/CQBullet.h"

#include "conquest/CQTank.h"
#include "core/Engine.h"
#include "physics/Collider2D.h"

void CQBullet::Start() {
    Component::Destroy(&gameObject(), kLifetime);
}

void CQBullet::FixedUpdate() {
    const engine::Vec2 up = transform().up();
    const float step = kSpeed * engine().time().deltaTime();
    transform().Translate({up.x * step, up.y * step, 0});
}

void CQBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (spent_) return;
    CQTank* tank = other.gameObject().GetComponentInParent<CQTank>();
    // A tank already due for removal does not use up the shell.
    if (!tank || tank == shooter.get() || tank->destroyRequested()) return;
    spent_ = true;
    if (Destroy) tank->DestoyTank();
    Component::Destroy(&gameObject());
}
