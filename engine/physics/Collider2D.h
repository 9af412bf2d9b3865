#pragma once
#include "core/Component.h"
#include "core/Vector.h"

namespace engine {

// A box or circle area of its object for trigger contacts. It moves with the nearest Rigidbody2D on its
// object or a parent; without one it is static scenery.
class Collider2D : public Component {
public:
    enum class Shape { Box, Circle };

    Shape shape = Shape::Box;
    // World units before the transform's world scale; the box is centred on the offset.
    Vec2 size{1, 1};
    float radius = 0.5f;
    Vec2 offset{};
    // A contact that begins with at least one trigger in it is reported to both objects.
    bool isTrigger = false;

    // Sealed: the physics world learns about the collider only through these two.
    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace engine
