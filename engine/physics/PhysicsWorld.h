#pragma once

namespace engine {

class Engine;

// Box2D world without gravity, used for trigger contacts only.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    // Pushes transforms into bodies, steps, then delivers the trigger enters collected during the step.
    void Step(float dt);

private:
    Engine& engine_;
};

}  // namespace engine
