#pragma once
#include "core/Component.h"
#include "core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

// The ricochet rig's test shell: flies straight and glances off the first thing it meets toward
// bouncedir, the way a glancing shell turns.
class TR : public engine::Component {
public:
    float speed = 8;
    engine::Ref<engine::GameObject> bouncedir;

    // Flies along its own up axis.
    void FixedUpdate() override;
    // Turns toward bouncedir on any contact.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
