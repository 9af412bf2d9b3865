#pragma once

class TankSelectionScript;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

// The target button over a computer tank: a world canvas "Target" with a reticle button
// "TankSelectButton" (hidden) and its selected mark, run by a TankSelectionScript.
class TargetButtonView {
public:
    static TankSelectionScript& Build(engine::Engine& engine, engine::GameObject& tank);
};

}  // namespace content
