#pragma once
#include "core/Component.h"

// A wreck: drifts with the ground and is gone after a while.
class DestroyedTank : public engine::Component {
public:
    static constexpr float kLifetime = 12;
    static constexpr float kSpeed = 1;

    void Start() override;
    // Moves along its own up axis, turned to the ground's way when that axis points up the screen:
    // the two sides' wrecks face opposite ways, and both must keep pace with the scrolling ground.
    void FixedUpdate() override;
};
