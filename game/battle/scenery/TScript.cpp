/*
 * Start settles how the object leaves: at once, or after DisapearTime unless a contact comes
 * first. Update fades track marks over that same time.
 */
#include "battle/scenery/TScript.h"

#include "battle/shell/BulletScript.h"
#include "core/Engine.h"
#include "physics/Collider2D.h"
#include "render/Sprite.h"

void TScript::Start() {
    // Scenery that touches nothing only draws: a run nobody watches clears it away at once.
    if (!engine().options().watched && !gameObject().GetComponentInChildren<engine::Collider2D>()) {
        Destroy(&gameObject());
        return;
    }
    if (isTrack) {
        disappear_ = true;
        // Remembered so that the fade scales the sprite's own alpha, not full opacity.
        if (engine::Sprite* s = TrackAnimator.get()) startAlpha_ = s->color.a;
    }
    Destroy(&gameObject(), DisapearTime);
}

void TScript::FixedUpdate() {
    transform().Translate(engine::Vec3(-transform().up() * engine().time().deltaTime()));
}

void TScript::Update() {
    if (!disappear_) return;
    age_ += engine().time().deltaTime();
    if (engine::Sprite* s = TrackAnimator.get(); s && DisapearTime > 0) {
        // With a life of 10, an age of 2.5 leaves 0.75 of the starting alpha.
        const float left = 1.f - age_ / DisapearTime;
        s->color.a = startAlpha_ * (left < 0 ? 0 : left);
    }
}

void TScript::OnTriggerEnter2D(engine::Collider2D& other) {
    // An object already being removed ignores further contacts, so its destroyed look is not
    // spawned twice.
    if (destroyRequested() || other.gameObject().GetComponentInParent<BulletScript>()) return;
    if (destroyed) Instantiate(*destroyed, transform().position(), transform().rotation());
    Destroy(&gameObject());
}
