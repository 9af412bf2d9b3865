/*
 * Gives each live tile its own GrassMover and copies the settings into it, so later changes to the
 * spawner's fields do not reach tiles already set up.
 */
#include "battle/scenery/GrassSpawner.h"

#include "battle/scenery/GrassMover.h"
#include "core/Engine.h"
#include "render/Sprite.h"

void GrassSpawner::Start() {
    for (const auto& ref : tiles) {
        engine::GameObject* tile = ref.get();
        if (!tile) continue;
        auto& mover = tile->AddComponent<GrassMover>();
        mover.grassModels = grassModels;
        mover.speed = speed;
        mover.yPosToGoToSpawn = yPosToGoToSpawn;
        mover.tile = tile->GetComponent<engine::Sprite>();
    }
}
