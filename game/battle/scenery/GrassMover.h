#pragma once
#include <vector>

#include "battle/scenery/GrassPicture.h"
#include "core/Component.h"
#include "core/Ref.h"

namespace engine {
class Sprite;
}  // namespace engine

// One grass tile: scrolls at a steady pace and, at the end of its run, jumps back to the start with
// a fresh look, so a few tiles make an endless field.
class GrassMover : public engine::Component {
public:
    std::vector<GrassPicture> grassModels;
    float yPosToGoToSpawn = 0;
    float speed = 0;
    engine::Ref<engine::Sprite> tile;

    // Picks the first look.
    void Start() override;
    // Recycles at the end of the run, then moves.
    void Update() override;

private:
    void DrawPicture();
    bool RunEnded() const;
};
