#pragma once
#include "core/Component.h"
#include "core/Ref.h"

namespace engine {
class Sprite;
class Template;
}  // namespace engine

// Scenery and track marks: drift down with the ground, vanish after a while, and are crushed into
// their destroyed look when they run into anything but a shell.
class TScript : public engine::Component {
public:
    float DisapearTime = 10;
    bool isTrack = false;
    // The mark's look; a track mark fades out over its life.
    engine::Ref<engine::Sprite> TrackAnimator;
    const engine::Template* destroyed = nullptr;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool disappear_ = false;
    float age_ = 0;
    float startAlpha_ = 1;
};
