#include "physics/PhysicsWorld.h"

namespace engine {
PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::Step(float) { (void)engine_; }
}  // namespace engine
