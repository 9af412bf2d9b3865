#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

// The bars and icons beside a tank, named as the tank looks them up: health bar with its text,
// reload bar, critical-hit icons with their timers, status icons and (computer side) the target button.
void BuildTankHudParts(engine::Engine& engine, engine::GameObject& tank, bool player);

}  // namespace content
