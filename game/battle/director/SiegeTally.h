#pragma once
#include "core/Component.h"
#include "core/Ref.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

// The battle's top bar during a siege: how many enemies have been destroyed so far, as the end
// panel will count them, under its caption "Destroyed". Hidden in a contract battle.
class SiegeTally : public engine::Component {
public:
    engine::Ref<engine::GameObject> shown;
    // The count.
    engine::Ref<engine::Label> label;

    // Follows the battle hand-off's count.
    void LateUpdate() override;
};
