#pragma once
#include <cstddef>
#include <memory>

namespace engine {

class Collider2D;
class Engine;

// Box2D world without gravity, used for trigger contacts only. Bodies follow the transforms; Box2D never
// moves anything.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Builds bodies for newly shown colliders, pushes transforms into bodies, steps, then delivers the
    // trigger enters collected during the step.
    void Step(float dt);

    // Bodies that exist in the Box2D world now.
    size_t bodyCount() const;
    bool HasBody(const Collider2D& collider) const;

private:
    friend class Collider2D;
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
