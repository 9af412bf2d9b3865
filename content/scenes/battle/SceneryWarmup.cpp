/*
 * Calls PrepareAll only when the renderer's scale differs from the last one prepared, initially 0.
 */
#include "scenes/battle/SceneryWarmup.h"

#include "art/SceneryArt.h"

namespace content {

void SceneryWarmup::Draw(engine::Renderer& r, const engine::Camera&) {
    if (r.scale() == preparedScale_) return;
    preparedScale_ = r.scale();
    SceneryArt::PrepareAll(r);
}

}  // namespace content
