#pragma once
#include "core/Component.h"

namespace engine {

// Makes the colliders of its object and its children move as one body. Contacts are only reported when
// one of the two bodies is dynamic, so moving things that must be noticed are Dynamic.
class Rigidbody2D : public Component {
public:
    enum class BodyType { Kinematic, Dynamic };

    BodyType bodyType = BodyType::Dynamic;
    // The world has no gravity; kept for templates that set it.
    float gravityScale = 0;
};

}  // namespace engine
