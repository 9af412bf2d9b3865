#pragma once
#include <vector>

#include "battle/scenery/GrassPicture.h"
#include "core/Component.h"
#include "core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

// Sets every grass tile scrolling: each gets a mover sharing the spawner's looks and pace.
class GrassSpawner : public engine::Component {
public:
    std::vector<GrassPicture> grassModels;
    std::vector<engine::Ref<engine::GameObject>> tiles;
    // Local y at which a tile goes back to the start of its run.
    float yPosToGoToSpawn = 0;
    // Units per second along the scene's up axis (negative scrolls down).
    float speed = 0;

    // Hands every tile its mover.
    void Start() override;
};
