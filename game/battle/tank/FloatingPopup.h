#pragma once
#include "core/Component.h"
#include "core/Vector.h"

// A hit-point popup: rises and fades over its life, then is removed by whoever spawned it.
class FloatingPopup : public engine::Component {
public:
    float rise = 0.6f;      // world units over the life
    float lifetime = 3.f;   // seconds of game time
    float fadeFrom = 0.5f;  // fraction of the life after which it fades

    void Start() override;
    void Update() override;

private:
    engine::Vec3 start_{};
    float age_ = 0;
};
