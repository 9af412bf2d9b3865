#pragma once
#include "core/Component.h"
#include "core/Ref.h"

namespace engine {
class Label;
}

// Shows the player's money from the profile store on its label ("5500$"), kept current every frame.
class MoneyText : public engine::Component {
public:
    engine::Ref<engine::Label> label;

    void LateUpdate() override;
};
