/*
 * Computes height and opacity afresh each frame from the popup's age and starting position, so
 * errors don't build up.
 */
#include "battle/tank/FloatingPopup.h"

#include <algorithm>

#include "core/Engine.h"
#include "ui/Label.h"

void FloatingPopup::Start() {
    start_ = transform().position();
}

void FloatingPopup::Update() {
    age_ += engine().time().deltaTime();
    const float t = std::clamp(age_ / lifetime, 0.f, 1.f);
    // Eases out: quick at first, settling near the top.
    const float eased = 1.f - (1.f - t) * (1.f - t);
    transform().SetPosition(start_ + engine::Vec3{0, rise * eased, 0});
    // With the defaults, at 2.25 seconds t is 0.75, the rise is 93.75% done and alpha is 0.5.
    const float alpha = t < fadeFrom ? 1.f : 1.f - (t - fadeFrom) / (1.f - fadeFrom);
    for (engine::Label* label : gameObject().GetComponentsInChildren<engine::Label>()) {
        label->color.a = alpha;
    }
}
