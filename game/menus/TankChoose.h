#pragma once
#include <memory>

#include "data/Tank.h"

// One owned tank offered by a chooser during one opening.
struct TankChoose {
    std::shared_ptr<Tank> tank;
    // Already placed on a chooser button.
    bool Assingned = false;
};
