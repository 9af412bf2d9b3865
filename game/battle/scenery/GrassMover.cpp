#include "battle/scenery/GrassMover.h"

#include "core/Engine.h"
#include "render/Sprite.h"

void GrassMover::Start() {
    DrawPicture();
}

void GrassMover::Update() {
    if (RunEnded()) {
        transform().localPosition.y = 0;
        DrawPicture();
    }
    transform().Translate({0, speed * engine().time().deltaTime(), 0});
}

// "Reached" is read along the way the tile moves, so the same tiles scroll up or down.
bool GrassMover::RunEnded() const {
    const float y = transform().localPosition.y;
    return speed < 0 ? y <= yPosToGoToSpawn : y >= yPosToGoToSpawn;
}

void GrassMover::DrawPicture() {
    engine::Sprite* sprite = tile.get();
    if (!sprite || grassModels.empty()) return;
    const int index = engine().random().Range(0, static_cast<int>(grassModels.size()));
    sprite->textureSource = grassModels[static_cast<size_t>(index)];
}
