#pragma once
#include "render/Drawable.h"

namespace content {

// Draws nothing. On the battle's first frame it rasterises every look of the scenery, so the field
// stretch that first scrolls in or the first house a tank crushes costs no frame mid-battle (a
// field stretch takes tens of milliseconds). Again whenever the renderer's scale changes.
class SceneryWarmup : public engine::Drawable {
public:
    void Draw(engine::Renderer& r, const engine::Camera& camera) override;

private:
    float preparedScale_ = 0;
};

}  // namespace content
