#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace content {

// Dresses the battlefield: the scrolling field, patches of earth, ground cover, obstacles that
// tanks crush, and bushes in both sides' lanes. Registers the scenery templates it spawns.
// Called while the battle scene is being built, after the camera.
void BuildBattleDressing(engine::Engine& engine);

}  // namespace content
