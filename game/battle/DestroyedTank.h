#pragma once
#include "core/Component.h"

// A wreck: drifts with the ground and is gone after a while.
class DestroyedTank : public engine::Component {
public:
    static constexpr float kLifetime = 12;
    static constexpr float kSpeed = 1;

    void Start() override;
    // Moves along its own up axis.
    void FixedUpdate() override;
};
