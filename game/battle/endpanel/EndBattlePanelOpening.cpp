/*
 * Slides a frame to its resting place with a cubic ease-out. Awake must store that place before
 * OnEnable first displaces the frame; Update then advances the slide until it ends and enables the
 * button.
 */
#include "battle/endpanel/EndBattlePanelOpening.h"

#include "core/Engine.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

void EndBattlePanelOpening::Awake() {
    if (engine::RectTransform* rt = frame.get()) rest_ = rt->anchoredPosition;
}

void EndBattlePanelOpening::OnEnable() {
    elapsed_ = 0;
    playing_ = true;
    Place(0);
}

void EndBattlePanelOpening::Update() {
    if (!playing_) return;
    elapsed_ += engine().time().unscaledDeltaTime();
    const float t = seconds > 0 ? elapsed_ / seconds : 1.f;
    if (t < 1) {
        Place(t);
        return;
    }
    Place(1);
    playing_ = false;
    if (engine::Button* b = continueButton.get()) b->interactable = true;
}

void EndBattlePanelOpening::Place(float t) {
    engine::RectTransform* rt = frame.get();
    if (!rt) return;
    // Eases out: fast at first, settling gently.
    const float left = 1 - t;
    // Halfway, left is 0.5, so an eighth of distance remains: 30 of 240.
    rt->anchoredPosition = {rest_.x, rest_.y + distance * left * left * left};
}
