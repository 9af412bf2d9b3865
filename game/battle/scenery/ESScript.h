#pragma once
#include <vector>

#include "core/Component.h"
#include "core/Ref.h"
#include "core/Routine.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

// Dresses the field from one spot: environment objects (or terrain tiles) and bushes in the lanes
// of one side's tanks, each on its own random rhythm.
class ESScript : public engine::Component {
public:
    std::vector<const engine::Template*> EnviromentObcjets;
    // Sideways spread of the environment objects around the spawner.
    float MaxSpawnDistance = 0;
    // Bushes follow the player's tanks (true) or the computer's (false).
    bool TopOrDown = false;
    bool spawnterrain = false;
    // Where terrain tiles appear, each with its point's rotation.
    std::vector<engine::Ref<engine::GameObject>> lista;
    // Track points of the followed side, gathered again before every bush.
    std::vector<engine::Ref<engine::GameObject>> xlist;
    const engine::Template* terrarin = nullptr;
    const engine::Template* bush = nullptr;
    // Bounds of the random delay between spawns, seconds.
    float minimum = 1.6f;
    float maximum = 2.5f;

    // Starts the environment and bush rhythms.
    void Start() override;

private:
    engine::Routine EnvironmentLoop();
    engine::Routine BushLoop();
    void SpawnEnvironment();
    // False when the followed side has no tank left to follow.
    bool SpawnBush();
};
