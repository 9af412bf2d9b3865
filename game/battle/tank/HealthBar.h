#pragma once
#include "core/Component.h"
#include "core/Ref.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class TankScript;

// The bar and "HP/MaxHP" text over one tank.
class HealthBar : public engine::Component {
public:
    engine::Ref<engine::Image> hpBarImg;
    engine::Ref<engine::Label> hpText;
    engine::Ref<TankScript> tank;
    // Hit points read on the last frame.
    float tankHp = 0;

    // Reads the tank every frame.
    void Update() override;
};
