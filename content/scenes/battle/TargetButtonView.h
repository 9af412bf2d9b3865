#pragma once
#include "art/TankArt.h"
#include "core/Vector.h"

class TankSelectionScript;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

// The target button over a computer tank: a world canvas "Target" with the button
// "TankSelectButton" (hidden) drawn as a reticle with its selected mark, run by a
// TankSelectionScript. It takes taps on three areas kept on the tank's drawn hull, turret and
// barrel ("HullArea", "TurretArea", "BarrelArea"), never on the reticle's own box.
class TargetButtonView {
public:
    // The tank's pieces are its children "hullRenderer" and "turret" (the tank itself when it has
    // none), their pictures drawn artSize large with the outline's boxes.
    static TankSelectionScript& Build(engine::Engine& engine, engine::GameObject& tank, const TankArt::Outline& outline,
                                      engine::Vec2 artSize);
    // A tank without art: the areas cover a unit square round each piece.
    static TankSelectionScript& Build(engine::Engine& engine, engine::GameObject& tank);
    // The reticle's size, in canvas units: no wider than a hull's column.
    static constexpr float kReticle = 168;
};

}  // namespace content
