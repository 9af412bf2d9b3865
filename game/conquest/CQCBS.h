#pragma once
#include <memory>

#include "core/Component.h"
#include "core/Ref.h"
#include "data/Tank.h"

class CQTankChooseScript;

namespace engine {
class Label;
}

// A plain conquest chooser button: a tank's name, no perk icons and no rule on premium tanks.
class CQCBS : public engine::Component {
public:
    std::shared_ptr<Tank> tank;
    engine::Ref<engine::Label> tank_name_text;
    bool TankAssingned = false;
    // Kept for the scene; nothing reads it.
    bool AssingnedToBattle = false;
    engine::Ref<CQTankChooseScript> tcp;

    // Hidden name, unusable.
    void Reset();
    // Shows the tank; battleassigned leaves it unusable.
    void AssingTank(std::shared_ptr<Tank> _tank, bool battleassigned);
    // The press.
    void AssingToBattle();
};
