/*
 * Plays one skirmish tank, which turns its gun to a target, fires once and then either fades out
 * or is wrecked. Initialize stores the target and starts Fire, which launches the shell and after
 * a second wait sets Disapearing; FixedUpdate does the turning and fading. Both endings set
 * wrecked_, so only the first one takes effect.
 */
#include "conquest/CQTank.h"

#include <cmath>

#include "conquest/CQBullet.h"
#include "core/Engine.h"
#include "core/Mathf.h"
#include "render/Sprite.h"

namespace {

// Lowers a picture's opacity while it is above 0; true once it is 0 or below (or there is none).
bool FadeStep(engine::Sprite* sprite, float amount) {
    if (!sprite) return true;
    if (sprite->color.a > 0) sprite->color.a -= amount;
    return sprite->color.a <= 0;
}

}  // namespace

void CQTank::Initialize(engine::Ref<engine::GameObject> _target, int32_t /*Shoots*/, bool _destroy,
                        engine::Ref<engine::GameObject> main) {
    target = std::move(_target);
    deadtransd = std::move(main);
    rotate = true;
    // Fire waits before it reads destroy, so setting the flag on the next line is still in time.
    StartCoroutine(Fire());
    destroy = _destroy;
}

engine::Routine CQTank::Fire() {
    co_await engine::WaitForSeconds{kFireDelay};
    engine::Transform& muzzle = firepoint ? firepoint->transform() : transform();
    if (bullet) {
        engine::GameObject& shell = Instantiate(*bullet, muzzle.position(), muzzle.rotation());
        if (auto* b = shell.GetComponent<CQBullet>()) {
            b->Destroy = destroy;
            // Lets the shell ignore the tank it starts from, whose collider it may touch on
            // leaving the muzzle.
            b->shooter = this;
        }
    }
    if (shootParticle) {
        engine::GameObject& flash = Instantiate(*shootParticle, muzzle.position(), muzzle.rotation());
        Destroy(&flash, kFlashLifetime);
    }
    co_await engine::WaitForSeconds{kFadeDelay};
    Disapearing = true;
}

void CQTank::FixedUpdate() {
    const float dt = engine().time().deltaTime();
    if (Disapearing && !wrecked_) {
        const bool hullGone = FadeStep(hulls.get(), kFadeRate * dt);
        const bool turretGone = FadeStep(turrets.get(), kFadeRate * dt);
        // The turret's fade decides when there is a turret; the hull's counts only without one.
        if (turretGone && (turrets || hullGone)) {
            wrecked_ = true;
            Destroy(&gameObject());
            return;
        }
    }
    engine::GameObject* aimed = target.get();
    engine::GameObject* gun = turret.get();
    if (rotate && aimed && gun) {
        const engine::Vec3 from = gun->transform().position();
        const engine::Vec3 to = aimed->transform().position();
        // atan2 measures from the x axis while an unrotated gun points up the y axis, hence the -
        // 90: a target straight above gives 0, one to the right gives -90.
        const float wanted = std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::Rad2Deg - 90.f;
        const float current = gun->transform().rotation();
        gun->transform().SetRotation(engine::Mathf::MoveTowardsAngle(current, wanted, kTurretSpeed * dt));
    }
}

void CQTank::DestoyTank() {
    if (wrecked_) return;
    wrecked_ = true;
    // If either reference is missing, the tank still goes but leaves no wreck.
    if (deadPreafb && deadtransd) Instantiate(*deadPreafb, deadtransd.get());
    Destroy(&gameObject());
}
