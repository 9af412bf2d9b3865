#include "physics/Collider2D.h"

#include "core/Engine.h"
#include "physics/PhysicsWorld.h"

namespace engine {

// The body itself is built at the next step, once the whole template is in place.
void Collider2D::OnEnable() {
    engine().physics().Add(*this);
}
void Collider2D::OnDisable() {
    engine().physics().Remove(*this);
}

}  // namespace engine
