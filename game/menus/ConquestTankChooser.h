#pragma once
#include <memory>

#include "core/Component.h"
#include "data/Tank.h"

// The conquest chooser as its chooser buttons see it: the one call a press makes. The conquest
// map's chooser derives from it; on its own it remembers the last tank pressed.
class ConquestTankChooser : public engine::Component {
public:
    std::shared_ptr<Tank> lastPressed;

    virtual void AssingToBattle(std::shared_ptr<Tank> tank) { lastPressed = std::move(tank); }
};
