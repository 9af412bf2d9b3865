/*
 * Initalize stores a shot result that is already decided, FixedUpdate flies the shell once that is
 * done, and OnTriggerEnter2D acts the result out on the tank it touches. Contact, the miss timer
 * and OnDestroy all hand the turn on through Resume, which works once per shell.
 */
#include "battle/shell/BulletScript.h"

#include <algorithm>
#include <cmath>

#include "battle/director/GameManager.h"
#include "battle/tank/BattleSounds.h"
#include "battle/tank/TankScript.h"
#include "core/Engine.h"
#include "core/Template.h"
#include "physics/Collider2D.h"

void BulletScript::Initalize(bool _miss, bool _penetrate, int32_t _damage, bool _criticalhit, bool cresume,
                             bool explode, bool stun_, const std::string& _effect) {
    miss = _miss;
    penetrate = _penetrate;
    damage = _damage;
    criticalhit = _criticalhit;
    canresume = cresume;
    explodeit = explode;
    stun = stun_;
    Initialized = true;
    // A fire shell keeps its template's trail colours.
    if (_effect != "fire") trailStartColor = normalTrail;
}

void BulletScript::Start() {
    Destroy(&gameObject(), lifetime);
}

void BulletScript::FixedUpdate() {
    const float dt = engine().time().deltaTime();
    // At 1.5 per second full alpha is gone in two thirds of a second, within the one second a
    // bounced shell has left.
    if (hidding) _c.a = std::max(0.f, _c.a - 1.5f * dt);
    if (!Initialized) return;
    if (!counting) {
        counting = true;
        StartCoroutine(ResumeBecouseMiss());
    }
    transform().Translate(engine::Vec3(transform().up() * (speed * dt)));
    // A miss is told when the shell comes level with the tank it missed.
    if (miss && !missShown) {
        if (const TankScript* t = aimedAt.get()) {
            const engine::Vec3 ahead = t->transform().position() - transform().position();
            // The dot product of the way to the tank and the shell's heading: 2 units ahead gives
            // 2, 1 unit behind gives -1.
            if (ahead.x * transform().up().x + ahead.y * transform().up().y <= 0) ShowMiss();
        }
    }
}

void BulletScript::ShowMiss() {
    missShown = true;
    if (TankScript* t = aimedAt.get()) t->ShowShotOutcome(ShotOutcome::Miss);
}

engine::Routine BulletScript::ResumeBecouseMiss() {
    co_await engine::WaitForSeconds{1};
    if (miss && canresume) Resume();
}

void BulletScript::Resume() {
    GameManager* gm = GameManager::instance;
    // The turn number keeps a late shell from ending a turn it was not fired in. The flag is set
    // below even when nothing was resumed, so a shell gets one try.
    if (canresume && !resumed && gm && gm->turnNumber == launchTurn) gm->GameResume();
    resumed = true;
}

void BulletScript::OnTriggerEnter2D(engine::Collider2D& other) {
    // A shell that has done its part (removed at once) touches nothing more in the same step.
    if (destroyRequested() || collided) return;
    engine::GameObject& o = other.gameObject();
    if (o.CompareTag("Envroment")) return;
    TankScript* tank = o.GetComponentInParent<TankScript>();
    if (!tank) return;
    hidding = true;
    const engine::Vec3 at = transform().position();

    // A missed shell is neither removed nor marked collided here: it flies on until its lifetime
    // ends, may bounce again, and leaves the turn to the timer.
    if (miss) {
        Ricohet(*tank);
        if (!missShown) ShowMiss();
        return;
    }
    if (penetrate) {
        // A dodge is used up by this one shell and cancels damage, critical hit and stun together.
        if (tank->Dodge) {
            tank->SetDodge(false);
            tank->ShowShotOutcome(ShotOutcome::Dodged);
            Ricohet(*tank);
            Destroy(&gameObject(), 1);
            Resume();
            // The shell stays one more second to fade, and this flag stops it from striking
            // anything in that time.
            collided = true;
            return;
        }
        tank->DecraseHP(damage);
        if (criticalhit) tank->GetCriticalHit();
        if (stun) {
            tank->SetCrewStunned(true);
            if (impulseParticle) Instantiate(*impulseParticle, at, 0);
        }
        Destroy(&gameObject());
        Resume();
        return;
    }
    // Without penetration, explodeit decides between a bounce with no damage and the full damage
    // without critical hit or stun.
    if (!explodeit) {
        tank->ShowShotOutcome(ShotOutcome::Ricochet);
        Ricohet(*tank);
        Destroy(&gameObject(), 1);
        Resume();
        collided = true;
        return;
    }
    tank->DecraseHP(damage);
    if (explosionParticle) Instantiate(*explosionParticle, at, 0);
    Destroy(&gameObject());
    Resume();
}

void BulletScript::Ricohet(TankScript& struck) {
    const engine::Ref<engine::GameObject>& point =
        engine().random().Range(0, 2) == 1 ? struck.BounceDir2 : struck.BounceDir1;
    // With no bounce point the shell keeps its course, and there is no sound or particle either.
    if (!point) return;
    const engine::Vec3 from = transform().position();
    const engine::Vec3 to = point->transform().position();
    const float rotation = std::atan2(to.y - from.y, to.x - from.x) * 57.29578f - 180.f;
    transform().SetRotation(rotation);
    BattleSounds::Ricochet();
    if (ricochetParticles) Instantiate(*ricochetParticles, from, rotation);
}

void BulletScript::OnDestroy() {
    // Covers a shell that runs out its lifetime without touching a tank. A miss is left to its
    // one-second timer.
    if (canresume && !resumed && !miss) Resume();
}
