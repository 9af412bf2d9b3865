/*
 * Start notes each sprite's alpha before clearing it, and Update scales it back up, then empties
 * the list so later frames return at once.
 */
#include "battle/scenery/SceneryFadeIn.h"

#include <algorithm>

#include "core/Engine.h"
#include "render/Sprite.h"

void SceneryFadeIn::Start() {
    for (engine::Sprite* s : gameObject().GetComponentsInChildren<engine::Sprite>()) {
        sprites_.push_back({engine::Ref<engine::Sprite>(*s), s->color.a});
        s->color.a = 0;
    }
}

void SceneryFadeIn::Update() {
    if (sprites_.empty()) return;
    age_ += engine().time().deltaTime();
    // At a duration of 0.6, an age of 0.3 shows half of each alpha.
    const float shown = duration > 0 ? std::min(age_ / duration, 1.f) : 1.f;
    for (const Faded& f : sprites_) {
        if (engine::Sprite* s = f.sprite.get()) s->color.a = f.alpha * shown;
    }
    if (shown >= 1) sprites_.clear();
}
