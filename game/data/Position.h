#pragma once
#include "core/GameObject.h"
#include "core/Ref.h"

// One battle slot.
struct Position {
    // Where a tank in this slot stands (position and rotation).
    engine::Ref<engine::GameObject> position;
    // Where a reinforcement for this slot enters before driving to it.
    engine::Ref<engine::GameObject> positionSpawn;
    // The tank standing here; empty while the slot is free.
    engine::Ref<engine::GameObject> UsedBy;
};
