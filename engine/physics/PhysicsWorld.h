#pragma once
#include <cstddef>
#include <memory>

namespace engine {

class Collider2D;
class Engine;

// Trigger contacts between colliders, tested with Box2D's shapes. Bodies follow the transforms; nothing
// here moves anything.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Builds bodies for newly shown colliders, reads their transforms, finds the pairs that began to
    // overlap, then delivers those trigger enters.
    void Step(float dt);

    // Bodies that exist now.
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
