#pragma once
#include "core/Component.h"
#include "core/Ref.h"
#include "core/Vector.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

// The end-of-battle panel's entrance: each time the panel is shown its frame slides up into
// place, and only once it has settled does the continue button take taps, so the result is
// seen before the player can leave. Plays on unscaled time. The quit question slides in the same
// way, with no button held back.
class EndBattlePanelOpening : public engine::Component {
public:
    // The part that slides; its position when the scene was built is where it comes to rest.
    engine::Ref<engine::RectTransform> frame;
    engine::Ref<engine::Button> continueButton;
    float seconds = 0.25f;
    // Canvas units below its resting place that the frame starts from.
    float distance = 240;

    bool playing() const { return playing_; }

    // Remembers the resting place.
    void Awake() override;
    // Starts the slide.
    void OnEnable() override;
    // Moves the frame; at the end makes the continue button usable.
    void Update() override;

private:
    void Place(float t);

    engine::Vec2 rest_{};
    float elapsed_ = 0;
    bool playing_ = false;
};
