#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

// The shot menu of the battle screen: a compact panel of four choices, laid out in the free strip
// between the two rows so it hides no tank and no health bar on either side. Builds the
// ShootMenuScript object "ShootMenu" with all its references and the panel "ShootPanel" under the
// given screen canvas; returns the panel (the director hides it).
engine::GameObject& BuildShotMenuView(engine::Engine& engine, engine::GameObject& canvas);

// The target button over a computer tank: a world canvas "Target" with a reticle button
// "TankSelectButton" (hidden) and its selected mark, run by a TankSelectionScript.
void BuildTargetButton(engine::Engine& engine, engine::GameObject& tank);

}  // namespace content
